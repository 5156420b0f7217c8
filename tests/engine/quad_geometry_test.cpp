/*
 * Checks the box arithmetic behind drawing only what is needed: whether two rectangles share area,
 * what a band leaves of one, how a hidden part is carved out of a list of pieces, and which pixel
 * boxes cover the difference between two lists of quads. The tests are tables whose rows carry a
 * name, printed when a row fails. The first three cut the same square of 100 by 100, while the
 * last compares whole frames on a screen of 768 by 1136.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/quad_geometry.h"

namespace {

using namespace engine;

// Left, top, right, bottom.
constexpr PixelRect kSquare{0, 0, 100, 100};

// The corners run from the top left by the top right to the bottom left, so boundsOf gives the
// same area back.
Quad plain(const PixelRect& area, Colour colour = kWhite) {
    const auto [left, top, right, bottom] = area;
    return {
        kNoTexture, {Vec2{left, top}, Vec2{right, top}, Vec2{right, bottom}, Vec2{left, bottom}}, {}, colour};
}

// Cutting skips every box that shares no area with a quad, so the two tests must agree.
TEST(QuadGeometry, RectanglesThatOnlyTouchShareNothing) {
    const struct {
        const char* what;
        PixelRect other;
        bool shared;
    } cases[] = {
        {"apart", {150, 0, 200, 50}, false},
        {"touching at the right", {100, 0, 200, 100}, false},
        {"touching at the bottom", {0, 100, 100, 200}, false},
        {"touching at a corner", {100, 100, 200, 200}, false},
        {"a hair over the left", {-50, 40, 0.5, 60}, true},
        {"within", {40, 40, 60, 60}, true},
        {"around", {-10, -10, 110, 110}, true},
        {"of no size, inside", {50, 50, 50, 60}, false},
    };
    // The row of no size runs from 50 to 50 across, so comparing edges alone (0 < 50 and 50 < 100)
    // would call it overlapping. It has to count as sharing nothing, just as its intersection is
    // empty.
    for (const auto& [what, other, shared] : cases) {
        EXPECT_EQ(kSquare.overlaps(other), shared) << what;
        EXPECT_EQ(other.overlaps(kSquare), shared) << what;
        EXPECT_EQ(!intersection(kSquare, other).isEmpty(), shared) << what;
    }
}

// The answer is a single rectangle, so something is taken off only if the band spans the square
// from side to side and also covers one of its edges. {-10, -10, 110, 20} spans 0 to 100 and
// covers the top, which leaves 20 to 100. In the other cases the square comes back whole, which
// draws too much but leaves nothing out.
TEST(QuadGeometry, ARemainderIsWhatABandAcrossLeaves) {
    const struct {
        const char* what;
        PixelRect hidden;
        PixelRect left;
    } cases[] = {
        {"a band across the top", {-10, -10, 110, 20}, {0, 20, 100, 100}},
        {"a band across the bottom", {-10, 70, 110, 120}, {0, 0, 100, 70}},
        {"a band down the left", {-10, -10, 20, 110}, {20, 0, 100, 100}},
        {"a band down the right", {80, -5, 110, 105}, {0, 0, 80, 100}},
        {"a band through the middle, which would leave two", {-10, 40, 110, 60}, kSquare},
        {"a hole", {40, 40, 60, 60}, kSquare},
        {"a corner", {-10, -10, 20, 20}, kSquare},
        {"nothing of it", {200, 0, 250, 50}, kSquare},
        {"a band that only touches its edge", {-10, 100, 110, 120}, kSquare},
    };
    for (const auto& [what, hidden, left] : cases) EXPECT_EQ(remainder(kSquare, hidden), left) << what;
    // Only emptiness is asked for here, so the coordinates of an empty remainder are not fixed.
    EXPECT_TRUE(remainder(kSquare, {-10, -10, 110, 110}).isEmpty()) << "all of it";
}

// A hole is narrowed to the pixels it covers whole: 40.5 to 60.5 becomes 41 to 60, since the
// half-covered pixels at its edges still show what lies beneath. Cutting around it turns one piece
// into four, so a limit of 3 leaves the square alone. So does a hole of 5 by 5, whose 25 pixels
// are fewer than the 100 that make a split worthwhile.
TEST(QuadGeometry, CarvingCutsAwayWhatIsHiddenAlongWholePixels) {
    constexpr float kWorthSplitting = 100;
    constexpr size_t kMostPieces = 32;
    const struct {
        const char* what;
        PixelRect hider;
        size_t mostPieces;
        std::vector<PixelRect> pieces;
    } cases[] = {
        {"apart", {150, 0, 200, 50}, kMostPieces, {kSquare}},
        {"all of it", {-1, -1, 101, 101}, kMostPieces, {}},
        {"a band", {-10, -10, 110, 20}, kMostPieces, {{0, 20, 100, 100}}},
        {"a hole, narrowed to whole pixels and cut around: above, below, left, right",
         {40.5, 40.5, 60.5, 60.5},
         kMostPieces,
         {{0, 0, 100, 41}, {0, 60, 100, 100}, {0, 41, 41, 60}, {60, 41, 100, 60}}},
        {"a hole too small to be worth it", {45, 45, 50, 50}, kMostPieces, {kSquare}},
        {"a hole with no room for more pieces", {40, 40, 60, 60}, 3, {kSquare}},
    };
    for (const auto& [what, hider, mostPieces, expected] : cases) {
        // carve changes the list in place, so each row starts from a fresh one. The pieces are
        // compared in order, and an empty list means that nothing shows.
        std::vector<PixelRect> pieces{kSquare};
        carve(pieces, hider, kWorthSplitting, mostPieces);
        EXPECT_EQ(pieces, expected) << what;
    }
}

TEST(QuadGeometry, TheChangedAreaIsAFewBoxesAroundWhatChanged) {
    const PixelRect screen{0, 0, 768, 1136};
    const Quad backdrop = plain(screen, kBlack);
    const Quad first = plain({10.5, 10, 30.5, 30});
    const Quad second = plain({700, 1100, 720, 1120});
    const Quad moved = plain({10.5, 12, 30.5, 32});
    const Quad lid = plain({300, 300, 400, 400});
    const auto box = [](const Quad& quad) { return pixelBox(boundsOf(quad)); };
    // Left and right come from the first box alone, so this fits only boxes one above the other.
    // That holds for first and moved, which both run from 10.5 to 30.5 across.
    const auto around = [](const PixelBox& one, const PixelBox& other) {
        return PixelBox{one.left, std::min(one.top, other.top), one.right,
                        std::max(one.bottom, other.bottom)};
    };
    // Unchanged quads have to be matched up even when others come or go before them, or the lid
    // would be reported whenever something below it went. For two that changed places, the box of
    // one is enough: their order can show only where they overlap, and that part lies in both
    // boxes. In the last row the area is the same and only the colour differs.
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
        {"the last went", {backdrop, first, lid}, {backdrop, first}, {box(lid)}},
        {"two changed places", {backdrop, first, lid}, {backdrop, lid, first}, {box(lid)}},
        {"all of it", {backdrop}, {plain(screen)}, {box(backdrop)}},
    };
    for (const auto& [what, before, after, boxes] : cases) {
        EXPECT_EQ(changedArea(before, after, screen), boxes) << what;
    }

    // Many changes apart make a few boxes, which share no pixel and hold every change.
    std::vector<Quad> before{backdrop};
    std::vector<Quad> after{backdrop};
    // The ten squares step by 70 across and 110 down, so the last ends at 640 by 1000, still on
    // the screen, and no two touch.
    for (int nth = 0; nth < 10; ++nth)
        after.push_back(
            plain({float(nth * 70), float(nth * 110), float(nth * 70 + 10), float(nth * 110 + 10)}));
    const std::vector<PixelBox> boxes = changedArea(before, after, screen);
    EXPECT_LE(boxes.size(), 4);
    // The backdrop is in both lists and so is no change. Each of the others must lie whole in
    // exactly one box, not split between two.
    for (const Quad& quad : after) {
        if (quad == backdrop) continue;
        EXPECT_EQ(std::ranges::count_if(
                      boxes, [&](const PixelBox& each) { return rectOf(each).contains(boundsOf(quad)); }),
                  1);
    }
    for (const PixelBox& one : boxes) {
        for (const PixelBox& other : boxes) {
            // Compared by address, so that two boxes with equal values would still be caught as
            // overlapping.
            if (&one != &other) {
                EXPECT_TRUE(intersection(rectOf(one), rectOf(other)).isEmpty());
            }
        }
    }
}

}  // namespace
