#include <gtest/gtest.h>

#include <algorithm>

#include "engine/quad_geometry.h"

namespace {

using namespace engine;

// Pixels, y down: the origin is the top left.
constexpr Rect kSquare{{0, 0}, {100, 100}};

Quad plain(const Rect& area, Colour colour = kWhite) {
    const auto [left, top] = area.origin;
    const float right = area.right(), bottom = area.top();
    return {
        kNoTexture, {Vec2{left, top}, Vec2{right, top}, Vec2{right, bottom}, Vec2{left, bottom}}, {}, colour};
}

TEST(QuadGeometry, ARemainderIsWhatABandAcrossLeaves) {
    const struct {
        const char* what;
        Rect hidden;
        Rect left;
    } cases[] = {
        {"a band across the top", {{-10, -10}, {120, 30}}, {{0, 20}, {100, 80}}},
        {"a band across the bottom", {{-10, 70}, {120, 50}}, {{0, 0}, {100, 70}}},
        {"a band down the left", {{-10, -10}, {30, 120}}, {{20, 0}, {80, 100}}},
        {"a band down the right", {{80, -5}, {30, 110}}, {{0, 0}, {80, 100}}},
        {"a band through the middle, which would leave two", {{-10, 40}, {120, 20}}, kSquare},
        {"a hole", {{40, 40}, {20, 20}}, kSquare},
        {"a corner", {{-10, -10}, {30, 30}}, kSquare},
        {"nothing of it", {{200, 0}, {50, 50}}, kSquare},
        {"a band that only touches its edge", {{-10, 100}, {120, 20}}, kSquare},
    };
    for (const auto& [what, hidden, left] : cases) EXPECT_EQ(remainder(kSquare, hidden), left) << what;
    EXPECT_TRUE(isEmpty(remainder(kSquare, {{-10, -10}, {120, 120}}))) << "all of it";
}

TEST(QuadGeometry, CarvingCutsAwayWhatIsHiddenAlongWholePixels) {
    constexpr float kWorthSplitting = 100;
    constexpr size_t kMostPieces = 32;
    const struct {
        const char* what;
        Rect hider;
        size_t mostPieces;
        std::vector<Rect> pieces;
    } cases[] = {
        {"apart", {{150, 0}, {50, 50}}, kMostPieces, {kSquare}},
        {"all of it", {{-1, -1}, {102, 102}}, kMostPieces, {}},
        {"a band", {{-10, -10}, {120, 30}}, kMostPieces, {{{0, 20}, {100, 80}}}},
        {"a hole, narrowed to whole pixels and cut around",
         {{40.5, 40.5}, {20, 20}},
         kMostPieces,
         {{{0, 0}, {100, 41}}, {{0, 60}, {100, 40}}, {{0, 41}, {41, 19}}, {{60, 41}, {40, 19}}}},
        {"a hole too small to be worth it", {{45, 45}, {5, 5}}, kMostPieces, {kSquare}},
        {"a hole with no room for more pieces", {{40, 40}, {20, 20}}, 3, {kSquare}},
    };
    for (const auto& [what, hider, mostPieces, expected] : cases) {
        std::vector<Rect> pieces{kSquare};
        carve(pieces, hider, kWorthSplitting, mostPieces);
        EXPECT_EQ(pieces, expected) << what;
    }
}

TEST(QuadGeometry, TheChangedAreaIsAFewBoxesAroundWhatChanged) {
    const Rect screen{{0, 0}, {768, 1136}};
    const Quad backdrop = plain(screen, kBlack);
    const Quad first = plain({{10.5, 10}, {20, 20}});
    const Quad second = plain({{700, 1100}, {20, 20}});
    const Quad moved = plain({{10.5, 12}, {20, 20}});
    const Quad lid = plain({{300, 300}, {100, 100}});
    const auto box = [](const Quad& quad) { return pixelBox(boundsOf(quad)); };
    const auto around = [](const PixelBox& one, const PixelBox& other) {
        return PixelBox{one.left, std::min(one.top, other.top), one.right,
                        std::max(one.bottom, other.bottom)};
    };
    const struct {
        const char* what;
        std::vector<Quad> before, after;
        std::vector<PixelBox> boxes;
    } cases[] = {
        {"nothing", {backdrop, first, lid}, {backdrop, first, lid}, {}},
        {"one quad moved, another came, each far from the others, a backdrop drawn between",
         {first, backdrop, lid},
         {moved, backdrop, lid, second},
         {around(box(first), box(moved)), box(second)}},
        {"one came below the others", {backdrop, lid}, {second, backdrop, lid}, {box(second)}},
        {"one went", {backdrop, first, lid}, {backdrop, lid}, {box(first)}},
        {"two changed places", {backdrop, first, lid}, {backdrop, lid, first}, {box(lid)}},
        {"all of it", {backdrop}, {plain(screen)}, {box(backdrop)}},
    };
    for (const auto& [what, before, after, boxes] : cases) {
        EXPECT_EQ(changedArea(before, after, screen), boxes) << what;
    }

    // Many changes apart make a few boxes, which share no pixel and hold every change.
    std::vector<Quad> before{backdrop};
    std::vector<Quad> after{backdrop};
    for (int nth = 0; nth < 10; ++nth)
        after.push_back(plain({{float(nth * 70), float(nth * 110)}, {10, 10}}));
    const std::vector<PixelBox> boxes = changedArea(before, after, screen);
    EXPECT_LE(boxes.size(), 4);
    for (const Quad& quad : after) {
        if (quad == backdrop) continue;
        EXPECT_EQ(std::ranges::count_if(
                      boxes, [&](const PixelBox& each) { return rectOf(each).contains(boundsOf(quad)); }),
                  1);
    }
    for (const PixelBox& one : boxes) {
        for (const PixelBox& other : boxes) {
            if (&one != &other) {
                EXPECT_TRUE(isEmpty(intersection(rectOf(one), rectOf(other))));
            }
        }
    }
}

}  // namespace
