#include <gtest/gtest.h>

#include <algorithm>

#include "engine/colour_layer.h"
#include "engine/scene.h"
#include "engine/scroll_view.h"
#include "harness/empty_stage.h"

namespace {

using namespace engine;
using harness::EmptyStage;
using harness::HeadlessGraphics;

constexpr Colour kRed{255, 0, 0};
constexpr Colour kBlue{0, 0, 255};
constexpr Colour kFadeBrown{73, 49, 22};
constexpr const char* kClearPicture = "Environment/BlankScene.png";
constexpr const char* kOpaquePicture = "UI/MainMenu/MainMenuBackground.png";

// How many frames the window was given over some frames of play.
int presentsOver(EmptyStage& stage, int frames) {
    const uint64_t before = stage.engine().frameStats().presented;
    stage.step(frames);
    return int(stage.engine().frameStats().presented - before);
}

TEST(Presenting, AStillFrameIsShownOnceAndEveryChangeAtOnce) {
    EmptyStage stage;
    const auto square = stage.add(ColourLayer::create(kRed, {100, 100}), {100, 100});
    const auto label = stage.add(Label::create("1", {"Fonts/Cooper.ttf", 50}), {400, 400});
    stage.step();
    EXPECT_EQ(presentsOver(stage, 30), 0);

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a move", [&] { square->position.x += 1; }},
        {"a fade", [&] { square->opacity = 0.5; }},
        {"a new text", [&] { label->setText("2"); }},
        {"an expose", [&] { stage.engine().redraw(); }},
        {"a scene change", [&] { stage.engine().stage.replace(std::make_shared<Scene>()); }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        make();
        EXPECT_EQ(presentsOver(stage, 1), 1);
        EXPECT_EQ(presentsOver(stage, 30), 0);
    }
    label->setText("2");
    EXPECT_EQ(presentsOver(stage, 1), 0) << "the same text again changes nothing";
}

// Drawing only a part costs the copy of the kept frame to the window as well.
TEST(Presenting, AFrameIsDrawnInPartsOnlyWhereThatCostsLessThanDrawingItWhole) {
    EmptyStage stage;
    // See-through over an opaque backdrop: a whole frame fills the window three times over, black first. What
    // moves lies under the veil, so that no picture kept of what lies beneath it would spare much.
    stage.add(Sprite::create(kOpaquePicture), visibleArea().centre());
    const auto left = stage.add(ColourLayer::create(kRed, {20, 20}), {50, 50});
    const auto right = stage.add(ColourLayer::create(kRed, {20, 20}), {700, 1000});
    stage.add(ColourLayer::create(kBlue, visibleArea().size), visibleArea().origin)->opacity = 0.5;
    const auto cover = stage.add(ColourLayer::create(kRed, visibleArea().size), visibleArea().origin);
    cover->visible = false;
    stage.step();
    const HeadlessGraphics& window = stage.graphics;
    const FrameStats& stats = stage.engine().frameStats();
    const double whole = stats.lastFilled;
    EXPECT_EQ(window.target, FrameTarget::Window) << "nothing is kept yet";
    EXPECT_NEAR(whole, 3, 0.01);

    const auto moveBoth = [&] {
        left->position.x += 4;
        right->position.y -= 4;
        stage.step();
    };
    moveBoth();
    EXPECT_EQ(window.target, FrameTarget::Window) << "one small change may be the last";
    moveBoth();
    EXPECT_EQ(window.target, FrameTarget::Kept);
    EXPECT_TRUE(window.changed.empty()) << "at the second, the kept frame is drawn whole once";
    EXPECT_NEAR(stats.lastFilled, whole + 1, 0.01);

    moveBoth();
    EXPECT_EQ(window.target, FrameTarget::Kept);
    ASSERT_EQ(window.changed.size(), 2) << "the changes lie far apart";
    const Size screen = window.pixelSize();
    double changedPixels = 0;
    for (const PixelBox& box : window.changed) changedPixels += double(box.area());
    constexpr double kSquares = 2 * 20 * 20;
    EXPECT_NEAR(stats.lastFilled, 1 + (3 * changedPixels + kSquares) / (screen.width * screen.height), 1e-5)
        << "the copy, black, the backdrop and the veil in the boxes, and the squares";
    EXPECT_EQ(window.beneath.quads, 0);

    cover->visible = true;
    stage.step();
    EXPECT_EQ(window.target, FrameTarget::Window)
        << "a frame that changes all over goes straight to the window";
    EXPECT_NEAR(stats.lastFilled, 2, 0.01) << "black and the cover";
}

// A window whose buffers are swapped by copying keeps its frame itself.
class KeepingGraphics : public HeadlessGraphics {
public:
    using HeadlessGraphics::HeadlessGraphics;
    bool windowKeepsFrame() const override { return true; }
};

// Where the window keeps its frame, the first small change is drawn into it in parts, with no copy and no
// picture of what lies beneath; a change all over is still drawn whole.
TEST(Presenting, AWindowThatKeepsItsFrameIsDrawnInPartsFromTheFirstChangeOnWithoutACopy) {
    KeepingGraphics window(platform::assetsFolder(), harness::kDesignScreen);
    window.openWindow("keeping", {});
    EmptyStage stage({.graphics = &window});
    stage.add(Sprite::create(kOpaquePicture), visibleArea().centre());
    stage.add(ColourLayer::create(kBlue, visibleArea().size), visibleArea().origin)->opacity = 0.5;
    const auto square = stage.add(ColourLayer::create(kRed, {20, 20}), {50, 50});
    const auto cover = stage.add(ColourLayer::create(kRed, visibleArea().size), visibleArea().origin);
    cover->visible = false;
    stage.step();
    const FrameStats& stats = stage.engine().frameStats();
    const Size screen = window.pixelSize();
    for (int change = 0; change < 3; ++change) {
        SCOPED_TRACE(change);
        square->position.x += 4;
        stage.step();
        EXPECT_EQ(window.target, FrameTarget::Kept);
        ASSERT_EQ(window.changed.size(), 1);
        EXPECT_EQ(window.beneath.quads, 0);
        constexpr double kSquare = 20 * 20;
        EXPECT_NEAR(stats.lastFilled,
                    (3 * window.changed[0].area() + kSquare) / (screen.width * screen.height), 1e-5)
            << "black, the backdrop and the veil in the box, and the square";
    }
    cover->visible = true;
    stage.step();
    EXPECT_TRUE(window.changed.empty());
    EXPECT_NEAR(stats.lastFilled, 2, 0.01) << "black and the cover";
}

// Quads that stay the same beneath what moves, and that cost more than a copy, are drawn once into a picture
// that is then copied in their place, from the second changed frame in a row on.
TEST(Presenting, WhatLiesBeneathAllThatMovesIsCopiedFromAPictureOfItWhereThatCostsLess) {
    EmptyStage stage;
    stage.add(Sprite::create(kOpaquePicture), visibleArea().centre());
    stage.add(ColourLayer::create(kBlue, visibleArea().size), visibleArea().origin)->opacity = 0.5;
    const auto square = stage.add(ColourLayer::create(kRed, {20, 20}), {50, 50});
    stage.add(ColourLayer::create(kRed, {20, 20}), {700, 1000});
    stage.step();
    const HeadlessGraphics& window = stage.graphics;
    const FrameStats& stats = stage.engine().frameStats();
    const Size screen = window.pixelSize();
    constexpr double kSquare = 20 * 20;
    const double squares = 2 * kSquare / (screen.width * screen.height);

    square->position.x += 4;
    stage.step();
    EXPECT_EQ(window.beneath.quads, 0) << "one change may be the last";
    square->position.x += 4;
    stage.step();
    EXPECT_EQ(window.beneath.quads, 2) << "the backdrop and the veil";
    EXPECT_FALSE(window.beneath.unchanged);
    EXPECT_EQ(window.target, FrameTarget::Window);
    EXPECT_TRUE(window.changed.empty());
    EXPECT_NEAR(stats.lastFilled, 3 + 1 + squares, 1e-5)
        << "the picture cleared and drawn, copied, and the squares";
    square->position.x += 4;
    stage.step();
    EXPECT_EQ(window.beneath.quads, 2);
    EXPECT_TRUE(window.beneath.unchanged);
    EXPECT_NEAR(stats.lastFilled, 1 + squares, 1e-5);

    stage.step();
    square->position.x += 4;
    stage.step();
    EXPECT_TRUE(window.beneath.unchanged) << "after a pause the picture still holds the same quads";
    EXPECT_NEAR(stats.lastFilled, 1 + squares, 1e-5);

    stage.engine().redraw();
    square->position.x += 4;
    stage.step();
    EXPECT_EQ(window.beneath.quads, 0) << "an expose is drawn whole";
    EXPECT_NEAR(stats.lastFilled, 3 + squares, 1e-5) << "black, the backdrop, the veil and the squares";

    stage.add(ColourLayer::create(kRed, {20, 20}), {300, 300}, -1);
    square->position.x += 4;
    stage.step();
    EXPECT_EQ(window.beneath.quads, 0) << "what lies beneath changed, and may change again";
}

// A renderer that cannot draw part of a picture exactly, so nothing is cut, and
// nothing kept beneath.
class UncutGraphics : public HeadlessGraphics {
public:
    using HeadlessGraphics::HeadlessGraphics;
    bool drawsPartsExactly() const override { return false; }
};

// A fade draws a veil of one colour over the whole window: over a picture kept of what lies beneath, it is
// taken into the copy, which then starts from the veil's colour in place of blending it over, and looks the
// same as the veil drawn.
TEST(Presenting, AVeilOverAllIsTakenIntoTheCopyOfWhatLiesBeneath) {
    const auto fade = [](HeadlessGraphics* graphics) {
        EmptyStage stage({.graphics = graphics});
        stage.add(Sprite::create(kOpaquePicture), visibleArea().centre());
        stage.add(ColourLayer::create(kBlue, visibleArea().size), visibleArea().origin)->opacity = 0.5;
        const auto veil =
            stage.add(ColourLayer::create(kFadeBrown, visibleArea().size), visibleArea().origin);
        std::vector<double> fills;
        for (const float opacity : {0.2F, 0.4F, 0.6F, 0.8F}) {
            veil->opacity = opacity;
            stage.step();
            fills.push_back(stage.engine().frameStats().lastFilled);
        }
        HeadlessGraphics& drawn = graphics ? *graphics : stage.graphics;
        return std::tuple{drawn.paint(), fills, drawn.beneath};
    };
    const auto [copied, fills, beneath] = fade(nullptr);
    EXPECT_EQ(beneath.quads, 2);
    ASSERT_TRUE(beneath.veil);
    EXPECT_EQ(beneath.veil->a, 204);
    EXPECT_NEAR(fills.back(), 2, 1e-5) << "the veil's colour, and the copy";
    UncutGraphics drawnWhole(platform::assetsFolder(), harness::kDesignScreen);
    drawnWhole.openWindow("whole", {});
    const auto [veiled, wholeFills, nothingKept] = fade(&drawnWhole);
    EXPECT_EQ(nothingKept.quads, 0);
    EXPECT_NEAR(wholeFills.back(), 4, 0.01) << "black, the backdrop, the blue and the veil";
    ASSERT_EQ(copied.size(), veiled.size());
    int largest = 0;
    for (size_t at = 0; at < copied.size(); ++at) {
        for (const int shift : {0, 8, 16})
            largest = std::max(largest,
                               std::abs(int(copied[at] >> shift & 0xFF) - int(veiled[at] >> shift & 0xFF)));
    }
    EXPECT_LE(largest, 1);
}

// A fade inside a panel covers the window, but shows only in the panel: it is no veil over all.
TEST(Presenting, AVeilClippedToAPanelTintsThePanelAlone) {
    EmptyStage stage;
    stage.add(Sprite::create(kOpaquePicture), visibleArea().centre());
    stage.add(ColourLayer::create(kBlue, visibleArea().size), visibleArea().origin)->opacity = 0.5;
    constexpr Vec2 kPanel{100, 100};
    const auto panel = stage.add(ScrollView::create({200, 200}, {200, 200}), kPanel);
    const auto veil = panel->content().addChildAt(ColourLayer::create(kFadeBrown, visibleArea().size),
                                                  visibleArea().origin - kPanel);
    veil->visible = false;
    stage.step();
    const Vec2 inside{200, 200};
    const Vec2 outside{500, 700};
    const Colour untinted = stage.colourAt(inside);
    const Colour beside = stage.colourAt(outside);
    veil->visible = true;
    for (const float opacity : {0.2F, 0.4F, 0.6F, 0.8F}) {
        veil->opacity = opacity;
        stage.step();
    }
    EXPECT_EQ(stage.graphics.beneath.quads, 2) << "the backdrop and the blue, copied";
    EXPECT_NE(stage.colourAt(inside), untinted);
    EXPECT_EQ(stage.colourAt(outside), beside);
}

TEST(Presenting, WhatIsClearOrHiddenIsNotDrawnAndTheFrameLooksTheSame) {
    EmptyStage stage;
    stage.add(Sprite::create(kClearPicture), visibleArea().centre());
    stage.add(ColourLayer::create(kRed, {50, 50}), {100, 100});
    stage.add(ColourLayer::create(kBlue, {200, 200}), {50, 50});
    stage.add(ColourLayer::create(kRed, {100, 100}), {400, 400});
    const auto lid = stage.add(ColourLayer::create(kBlue, {120, 60}), {390, 390});
    stage.step();

    const std::vector<Quad>& quads = stage.graphics.quads;
    ASSERT_EQ(quads.size(), 3) << "the clear picture and the square under the blue one are gone";
    // With a pixel under the lid's edge to spare.
    EXPECT_FLOAT_EQ(quads[1].corners[2].y - quads[1].corners[0].y, 51) << "only the red that shows is drawn";
    EXPECT_EQ(stage.colourAt({125, 125}), kBlue);
    EXPECT_EQ(stage.colourAt({450, 425}), kBlue);
    EXPECT_EQ(stage.colourAt({450, 475}), kRed);

    lid->opacity = 0.5;
    stage.step();
    EXPECT_EQ(quads.size(), 3);
    EXPECT_FLOAT_EQ(quads[1].corners[2].y - quads[1].corners[0].y, 100) << "a see-through lid hides nothing";
}

TEST(Presenting, AQuadWithALargeHoleUnderAnOpaqueOneIsDrawnAroundTheHole) {
    EmptyStage stage;
    stage.add(ColourLayer::create(kRed, {300, 300}), {100, 100});
    stage.add(ColourLayer::create(kBlue, {100, 100}), {200, 200});
    stage.step();
    const Size screen = stage.graphics.pixelSize();
    // Black all over, and the pixel along each edge of the blue square is filled from beneath too.
    EXPECT_NEAR(stage.engine().frameStats().lastFilled * screen.width * screen.height,
                screen.width * screen.height + 300 * 300 + 100 * 100 - 98 * 98, 1);
    EXPECT_EQ(stage.colourAt({250, 250}), kBlue);
    for (const Vec2 around : {Vec2{150, 250}, Vec2{350, 250}, Vec2{250, 150}, Vec2{250, 350}, Vec2{120, 380}})
        EXPECT_EQ(stage.colourAt(around), kRed);
}

// Magnified, filtering blends the texels at the edge of the opaque boxes with their see-through neighbours,
// so the boxes that hide what lies beneath have to leave them out, and bands of a picture have to hold the
// rows beside them. All are drawn in bands, and the button hides with three boxes. Turned, a picture's bands
// must meet on the very same edges, or rounding would leave a pixel on them out or draw it twice.
TEST(Presenting, AMagnifiedPictureCutToWhatShowsLooksAsIfDrawnUncut) {
    struct Case {
        const char* picture;
        float scale;
        float rotation = 0;
    };
    const Case pictures[] = {{"UI/MainMenu/PlayButton.png", 6},
                             {"Kits/AdStars.png", 2.3F},
                             {"Child/Clothes/Headphones_1.png", 3, 17}};
    for (const auto& [picture, scale, rotation] : pictures) {
        SCOPED_TRACE(picture);
        const auto paint = [&](HeadlessGraphics* graphics) {
            EmptyStage stage({.graphics = graphics});
            stage.add(Sprite::create(kOpaquePicture), visibleArea().centre());
            const auto sprite = stage.add(Sprite::create(picture), visibleArea().centre());
            sprite->scale = scale;
            sprite->rotation = rotation;
            stage.step();
            HeadlessGraphics& drawn = graphics ? *graphics : stage.graphics;
            return std::pair{drawn.paint(), drawn.quads.size()};
        };
        const auto [cut, cutQuads] = paint(nullptr);
        UncutGraphics uncut(platform::assetsFolder(), harness::kDesignScreen);
        uncut.openWindow("uncut", {});
        const auto [whole, wholeQuads] = paint(&uncut);
        EXPECT_GT(cutQuads, wholeQuads) << "drawn in pieces";
        ASSERT_EQ(cut.size(), whole.size());
        const auto differs = [](uint32_t one, uint32_t other) {
            constexpr int kRounding = 3;  // a step or so, each part mapping its texels anew
            return std::ranges::any_of(std::array{0, 8, 16}, [&](int shift) {
                return std::abs(int(one >> shift & 0xFF) - int(other >> shift & 0xFF)) > kRounding;
            });
        };
        size_t different = 0;
        for (size_t at = 0; at < cut.size(); ++at) different += differs(cut[at], whole[at]);
        EXPECT_EQ(different, 0);
    }
}

TEST(Presenting, AnOpaquePictureIsDrawnWithoutBlendingAndHidesWhatIsUnderIt) {
    EmptyStage stage;
    stage.add(ColourLayer::create(kRed, {50, 50}), {100, 100});
    const auto backdrop = stage.add(Sprite::create(kOpaquePicture), visibleArea().centre());
    stage.step();
    ASSERT_EQ(stage.graphics.quads.size(), 1);
    EXPECT_TRUE(stage.graphics.quads[0].opaque);

    backdrop->opacity = 0.9F;
    stage.step();
    ASSERT_EQ(stage.graphics.quads.size(), 2);
    EXPECT_FALSE(stage.graphics.quads[1].opaque);
}

}  // namespace
