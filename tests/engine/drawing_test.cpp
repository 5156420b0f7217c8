/*
 * Paints small scenes on an empty stage and checks pixels, sizes and counters. The drawing tests
 * cover cropping to the screen, the order and rotation of children, partly filled bars and labels
 * with limited room. The cache tests rebuild or hide nodes and compare the numbers of reads and
 * uploads before and after, so the steps between two readings must stay as they are.
 */
#include <gmock/gmock.h>

#include "engine/colour_layer.h"
#include "engine/loading_bar.h"
#include "harness/empty_stage.h"

namespace {

using namespace engine;
using harness::EmptyStage;

constexpr Colour kRed{255, 0, 0};
constexpr Colour kBlue{0, 0, 255};

TEST(Drawing, TheDesignAreaFillsTheScreenAndIsCropped) {
    // The design is 768 by 1136, and what does not fit is cut equally on both sides: the phone
    // loses (768 - 639) / 2 = 64.5 at the left, the tablet (1136 - 1024) / 2 = 56 at the bottom.
    const std::pair<Size, Rect> cases[] = {{harness::kDesignScreen, {{0, 0}, {768, 1136}}},
                                           {harness::kPhoneScreen, {{64.5, 0}, {639, 1136}}},
                                           {harness::kTabletScreen, {{0, 56}, {768, 1024}}}};
    for (const auto& [screen, visible] : cases) {
        EmptyStage stage({.screen = screen});
        EXPECT_EQ(visibleArea(), visible);
        stage.add(ColourLayer::create(kRed, {10, 10}), visible.origin);
        // The comma makes the frame step come before the painting.
        const std::vector<uint32_t> pixels = (stage.step(), stage.graphics.paint());
        // Rows run from the top down, so one row before the end is the bottom left pixel, which
        // the red layer covers if it starts at the visible corner.
        EXPECT_EQ(pixels[pixels.size() - size_t(screen.width)], 0xFFFF0000);
    }
}

TEST(Drawing, ChildrenFollowZAndTurnClockwiseWithTheirParent) {
    EmptyStage stage;
    const auto parent = stage.add(ColourLayer::create(kWhite, {200, 100}), {300, 500});
    // A quarter turn clockwise about (300, 500) takes a point (x, y) of the parent to (300 + y,
    // 500 - x). The probe at (325, 325) is therefore (175, 25) in the parent, where the child with
    // z -1 is hidden behind it; (325, 275) is (225, 25), past the parent's width of 200.
    parent->rotation = 90;
    parent->addChildAt(ColourLayer::create(kRed, {100, 50}), {150, 0}, -1);
    parent->addChild(ColourLayer::create(kRed, {20, 20}));
    parent->addChild(ColourLayer::create(kBlue, {10, 10}));

    EXPECT_EQ(stage.colourAt({305, 495}), kBlue);
    EXPECT_EQ(stage.colourAt({315, 485}), kRed);
    EXPECT_EQ(stage.colourAt({325, 325}), kWhite);
    EXPECT_EQ(stage.colourAt({325, 275}), kRed);
}

TEST(Drawing, ABarFillsFromItsEnd) {
    EmptyStage stage;
    stage.add(LoadingBar::create("UI/LoadingScene/Bar.png", 25, LoadingBar::From::Right), {384, 500});
    // The two points lie on either side of the place where the filled quarter begins.
    EXPECT_EQ(stage.colourAt({505, 500}), kBlack);
    EXPECT_NE(stage.colourAt({525, 500}), kBlack);
}

TEST(Drawing, LongTextShrinksOrWrapsToItsRoom) {
    EmptyStage stage;
    // A new label each time, since shrinking and wrapping change its size.
    const auto make = [] { return Label::create("Недостаточно денег", {"Fonts/Cooper.ttf", 50}); };
    const Size natural = make()->size;
    const auto shrunk = make();
    shrunk->shrinkToFit(natural.width * 0.8F);
    const auto wrapped = make();
    wrapped->wrapAt(natural.width * 0.8F);
    // Accepts 0.759 to 0.801: within the room of 0.8, yet not much smaller than needed.
    EXPECT_NEAR(shrunk->size.width / natural.width, 0.78, 0.021);
    EXPECT_LT(wrapped->size.width, natural.width * 0.8F);
    // Two words with one space between them make two lines.
    EXPECT_FLOAT_EQ(wrapped->size.height, natural.height * 2);
}

TEST(Caches, RebuildingInEveryFrameReadsAndUploadsNothing) {
    EmptyStage stage;
    // Clears the stage and the unused frames, builds the same scene again and returns the totals
    // of reads and uploads. Equal totals after the second call mean that it needed neither.
    const auto rebuild = [&] {
        stage.engine().stage.scene()->removeAllChildren();
        frameCache().removeUnusedFrames();
        frameCache().addSheet("Child/Face.plist");
        EXPECT_FALSE(stage.add(Sprite::fromFrame("BaseFace.png"), {300, 300})->isEmpty());
        stage.add(Sprite::create("Nowhere.png"));
        stage.add(Label::create("120", {"Fonts/Cooper.ttf", 50, kWhite, kRed, 4}), {300, 300});
        stage.step();
        return std::pair(stage.device.reads, stage.graphics.uploads);
    };
    const auto first = rebuild();
    EXPECT_EQ(rebuild(), first);
    // Asked for in both rebuilds but listed once, so the failed search is not repeated.
    EXPECT_THAT(stage.device.missing, testing::ElementsAre("Nowhere.png"));

    frameCache().removeUnusedFrames();
    EXPECT_FALSE(Sprite::fromFrame("BaseFace.png")->isEmpty()) << "a sprite still shows it";
    // With the sprite gone nothing holds the frame, and the next clean-up removes it.
    stage.engine().stage.scene()->removeAllChildren();
    frameCache().removeUnusedFrames();
    EXPECT_TRUE(Sprite::fromFrame("BaseFace.png")->isEmpty());
}

TEST(Caches, TheLongestUnusedTextureGoesFirstAndComesBackWhenDrawn) {
    EmptyStage stage;
    const auto sprite = stage.add(Sprite::create("Kits/Close.png"), {300, 300});
    const Colour before = stage.colourAt({300, 300});
    // Hidden, it is no longer drawn, and its texture becomes the one unused for longest.
    sprite->visible = false;
    for (int count = 0; count < 40; ++count) {
        stage.engine().textures.add([&] { return stage.graphics.loadPicture("UI/LoadingScene/BG.png"); });
        stage.step();
    }
    EXPECT_LE(stage.engine().textures.bytes(), size_t{96} << 20);
    const int uploads = stage.graphics.uploads;
    sprite->visible = true;
    EXPECT_EQ(stage.colourAt({300, 300}), before);
    // Exactly one new upload shows that the texture had been dropped and came back on drawing.
    EXPECT_EQ(stage.graphics.uploads, uploads + 1);
}

}  // namespace
