#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/colour_layer.h"
#include "harness/empty_stage.h"
#include "harness/tour.h"
#include "platform/sdl_graphics.h"
#include "platform/shell.h"
#include "window/real_window.h"

// A window in this process loads D-Bus and the GL driver, which keep memory until exit, the driver in a
// library that is unloaded by then, so their leaks cannot be told from ours. Every other test program, and
// the game itself, is checked for leaks; the sanitizer reads this when this program starts.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "detect_leaks=0";
}

namespace {

using namespace engine;

std::vector<uint32_t> windowPixels(platform::SdlGraphics& graphics) {
    const Size size = graphics.pixelSize();
    std::vector<uint32_t> pixels(size_t(size.width * size.height));
    SDL_RenderReadPixels(graphics.sdlRenderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                         int(size.width) * 4);
    return pixels;
}

// Drawing a picture in two parts may round its colours differently by a step or so.
constexpr int kRounding = 2;

int largestDifference(const std::vector<uint32_t>& first, const std::vector<uint32_t>& second) {
    int largest = 0;
    for (size_t index = 0; index < first.size(); ++index) {
        for (const int shift : {0, 8, 16}) {
            const int one = int(first[index] >> shift & 0xFF);
            const int other = int(second[index] >> shift & 0xFF);
            largest = std::max(largest, std::abs(one - other));
        }
    }
    return largest;
}

constexpr Colour kRed{255, 0, 0};
constexpr Colour kBlue{0, 0, 255};
constexpr Colour kGreen{0, 255, 0};

// The game's window on a virtual display, in this process.
class WindowDrawing : public testing::Test {
protected:
    explicit WindowDrawing(platform::FrameKeeping keeping = platform::FrameKeeping::WindowWhereItCan)
        : keeping(keeping) {}

    void openWindow() {
        graphics.openWindow("Mivu", {});
        SDL_RenderSetVSync(graphics.sdlRenderer(), 0);
        display.awaitWindow();
    }

    // What the display shows of the window, once it has had all that the window sent it: the player's
    // picture, not what the renderer holds.
    std::vector<uint32_t> shownPixels() const {
        harness::awaitSent(SDL_RenderGetWindow(graphics.sdlRenderer()));
        return display.pixels();
    }

    bool windowKeeps() const { return keeping == platform::FrameKeeping::WindowWhereItCan; }

    // Two veils over the whole window make a whole frame cost twice the window, so that a frame in which
    // little changes is drawn only there.
    static void veilEverything(harness::EmptyStage& stage) {
        for (const auto& [colour, opacity] : {std::pair{kBlue, 0.5F}, std::pair{kGreen, 0.3F}})
            stage.add(ColourLayer::create(colour, visibleArea().size), visibleArea().origin)->opacity =
                opacity;
    }

    // Steps the stage, and expects what the window shows to be what drawing the frame whole shows.
    void expectAsIfDrawnWhole(harness::EmptyStage& stage) {
        stage.step();
        const std::vector<uint32_t> changedOnly = shownPixels();
        stage.engine().redraw();
        stage.step();
        EXPECT_LE(largestDifference(shownPixels(), changedOnly), kRounding);
    }

    // Members go in the reverse order: SDL last of all.
    struct SdlUser {
        ~SdlUser() { SDL_Quit(); }
    } sdl;
    const harness::TemporaryFolder folder;
    harness::VirtualDisplay display{folder.path};
    const int onDisplay = setenv("DISPLAY", display.name().c_str(), 1);
    const platform::FrameKeeping keeping;
    platform::DesktopDevice device{platform::assetsFolder()};
    platform::SdlGraphics graphics{platform::assetsFolder(), device, harness::kDesignScreen,
                                   harness::kPhoneScreen, keeping};
};

// Keeping the frame in the window itself, which the virtual display's buffers allow, or in a texture, as
// where they would not.
class KeptFrames : public WindowDrawing, public testing::WithParamInterface<platform::FrameKeeping> {
protected:
    KeptFrames() : WindowDrawing(GetParam()) {}
};

// The window keeps its last frame and draws again only in boxes around what changed, and it draws no more of
// what an opaque picture hides; the frame must still be the one that drawing everything gives.
TEST_P(KeptFrames, AFrameDrawnOnlyWhereItChangedLooksAsIfDrawnWhole) {
    {
        harness::EmptyStage stage({.screen = harness::kPhoneScreen, .graphics = &graphics});
        openWindow();
        ASSERT_EQ(graphics.windowKeepsFrame(), windowKeeps());
        stage.add(Sprite::create("UI/MainMenu/MainMenuBackground.png"), visibleArea().centre());
        const auto under = stage.add(ColourLayer::create(kRed, {50, 50}), {500, 150});
        veilEverything(stage);
        const auto lid = stage.add(ColourLayer::create(kRed, {150, 150}), {150, 150});
        const auto veil = stage.add(ColourLayer::create(kBlue, {300, 200}), {300, 600});
        veil->opacity = 0.5;
        const auto badge = stage.add(Sprite::create("UI/LoadingScene/Bar.png"), {400, 1000});
        stage.step();

        for (int frame = 0; frame < 6; ++frame) {
            SCOPED_TRACE(frame);
            // First beneath the veils, drawn in boxes; then only above them, over a picture of what lies
            // beneath, which is drawn at the second such frame and copied from then on.
            if (frame < 3) {
                under->position.y += 40;
            } else {
                lid->position += {37, 53};
            }
            if (frame % 2) {
                badge->rotation += 15;
                veil->opacity = 0.1F * float(frame);
            }
            stage.step();
            const double inBoxes = stage.engine().frameStats().lastFilled;
            const std::vector<uint32_t> changedOnly = shownPixels();
            stage.engine().redraw();
            stage.step();
            // A kept texture is filled at the second change; from then on either boxes are drawn and copied,
            // or the picture beneath is copied and the rest drawn, which costs less than the whole frame. A
            // window that keeps its frame is drawn in boxes from the first change on.
            constexpr int kPictureDrawn = 4;
            if (windowKeeps() || (frame > 1 && frame != kPictureDrawn)) {
                EXPECT_LT(inBoxes, stage.engine().frameStats().lastFilled);
            }
            const std::vector<uint32_t> whole = shownPixels();
            constexpr uint32_t kColour = 0xFFFFFF;
            EXPECT_EQ(std::ranges::count_if(whole, [](uint32_t pixel) { return (pixel & kColour) == 0; }), 0)
                << "a seam lets the black through";
            EXPECT_LE(largestDifference(whole, changedOnly), kRounding);
        }
    }
}

// What is see-through shows what lies under it, here black: each box is cleared before it is drawn again,
// and nothing is drawn outside the boxes, or the veils would darken or brighten there.
TEST_P(KeptFrames, ABoxDrawnAgainOverBlackLooksAsIfDrawnWhole) {
    {
        harness::EmptyStage stage({.screen = harness::kPhoneScreen, .graphics = &graphics});
        openWindow();
        // Beneath the veils, so that nothing beneath all that moves is worth a picture of its own.
        const auto lid = stage.add(ColourLayer::create(kRed, {40, 40}), {100, 100});
        const auto badge = stage.add(Sprite::create("UI/LoadingScene/Bar.png"), {400, 1000});
        veilEverything(stage);
        stage.step();
        for (int frame = 0; frame < 3; ++frame) {
            SCOPED_TRACE(frame);
            lid->position.x += 30;
            badge->rotation += 10;
            expectAsIfDrawnWhole(stage);
        }
        lid->position.x += 30;
        stage.step();
        EXPECT_LT(stage.engine().frameStats().lastFilled, 1.5) << "drawn only in the boxes";
    }
}

// A fade's veil over a picture kept of all beneath it is blended into the copy in place of being drawn.
TEST_P(KeptFrames, AFadeTakenIntoTheCopyLooksAsIfTheVeilWereDrawn) {
    {
        harness::EmptyStage stage({.screen = harness::kPhoneScreen, .graphics = &graphics});
        openWindow();
        stage.add(Sprite::create("UI/MainMenu/MainMenuBackground.png"), visibleArea().centre());
        veilEverything(stage);
        const auto veil =
            stage.add(ColourLayer::create({73, 49, 22}, visibleArea().size), visibleArea().origin);
        for (const float opacity : {0.1F, 0.3F, 0.5F, 0.7F, 0.9F}) {
            SCOPED_TRACE(opacity);
            veil->opacity = opacity;
            stage.step();
            veil->opacity = opacity + 0.05F;
            expectAsIfDrawnWhole(stage);
        }
        veil->opacity = 0.2F;
        stage.step();
        EXPECT_LT(stage.engine().frameStats().lastFilled, 2.01) << "the veil's colour, and the copy";
    }
}

// Where the frame is kept in a texture, a renderer that lost its render targets, or every texture, lost
// the kept frame with them: what is drawn next must not be drawn over what that texture was left holding.
class InATexture : public WindowDrawing {
protected:
    InATexture() : WindowDrawing(platform::FrameKeeping::Texture) {}
};

TEST_F(InATexture, AfterTheRendererLostItsTexturesAFrameLooksAsIfDrawnWhole) {
    openWindow();
    for (const Uint32 loss : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
        SCOPED_TRACE(loss);
        harness::EmptyStage stage({.screen = harness::kPhoneScreen, .graphics = &graphics});
        const auto lid = stage.add(ColourLayer::create(kRed, {40, 40}), {100, 100});
        veilEverything(stage);
        for (int frame = 0; frame < 3; ++frame) {
            lid->position.x += 30;
            stage.step();
        }
        // A lost texture may come back holding anything; here, black.
        graphics.present({}, FrameTarget::Kept, {}, {});
        platform::forgetWhatTheRendererLost(loss, stage.engine(), graphics);
        stage.step();
        lid->position.x += 30;
        expectAsIfDrawnWhole(stage);
    }
}

// SDL's software renderer draws a scaled picture a little differently when only part of it is drawn, so
// there every frame that changes is drawn whole; one that does not is still not drawn at all.
TEST_F(WindowDrawing, TheSoftwareRendererDrawsEveryChangedFrameWhole) {
    {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        harness::EmptyStage stage({.screen = harness::kPhoneScreen, .graphics = &graphics});
        openWindow();
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        veilEverything(stage);
        const auto button = stage.add(Sprite::create("UI/MainMenu/PlayButton.png"), {384, 500});
        button->scale = 1.3F;
        const auto lid = stage.add(ColourLayer::create(kRed, {40, 40}), {300, 500});
        stage.step();
        for (int frame = 0; frame < 3; ++frame) {
            SCOPED_TRACE(frame);
            lid->position.x += 25;
            expectAsIfDrawnWhole(stage);
        }
        const uint64_t presented = stage.engine().frameStats().presented;
        stage.step(5);
        EXPECT_EQ(stage.engine().frameStats().presented, presented) << "a still frame is not drawn";
    }
}

// Where every texel lands on one pixel the picture is drawn without filtering, which must look the same; a
// picture scaled by a hair is always filtered. So is one that starts between texels, even where a lid over
// its top cuts it at a whole pixel.
TEST_F(WindowDrawing, APictureLooksTheSameFilteredOrNotWhereverItLands) {
    {
        platform::SdlGraphics window{platform::assetsFolder(), device, harness::kDesignScreen,
                                     harness::kDesignScreen};
        harness::EmptyStage stage({.screen = harness::kDesignScreen, .graphics = &window});
        window.openWindow("Mivu", {});
        constexpr float kApart = 300;
        constexpr float kPitch = 250;
        constexpr float kHair = 1.00002F;
        const struct {
            Vec2 offset;
            bool lidded = false;
        } placings[] = {{{0, 0}}, {{0.25F, 0.25F}}, {{0.5F, 0.5F}}, {{0, 0.5F}, true}};
        std::vector<Ref<Node>> pairs;
        for (const auto& [offset, lidded] : placings) {
            const Vec2 at = Vec2{200, 175 + kPitch * float(pairs.size())} + offset;
            pairs.push_back(stage.add(Sprite::create("UI/MainMenu/PlayButton.png"), at));
            stage.add(Sprite::create("UI/MainMenu/PlayButton.png"), at + Vec2{kApart, 0})->scale = kHair;
            // Opaque over the top half of both, its lower edge on a whole pixel.
            if (lidded)
                stage.add(ColourLayer::create(kRed, {kApart + 240, 120}), {at.x - 120, std::floor(at.y)});
        }
        stage.step();
        const std::vector<uint32_t> pixels = windowPixels(window);
        const auto width = size_t(harness::kDesignScreen.width);
        for (const Ref<Node>& picture : pairs) {
            const Rect box = picture->worldBox();
            std::vector<uint32_t> exact;
            std::vector<uint32_t> filtered;
            for (auto y = size_t(harness::kDesignScreen.height - box.top()) - 2;
                 y < size_t(harness::kDesignScreen.height - box.bottom()) + 2; ++y) {
                for (auto x = size_t(box.left()) - 2; x < size_t(box.right()) + 2; ++x) {
                    exact.push_back(pixels[y * width + x]);
                    filtered.push_back(pixels[y * width + x + size_t(kApart)]);
                }
            }
            EXPECT_LE(largestDifference(exact, filtered), kRounding) << picture->position.y;
        }
    }
}

// Its first GL windows fail with one X error each, as a broken driver's would; it notes whether each of them
// was asked to swap by copying.
class FailingGlWindows : public platform::SdlGraphics {
public:
    FailingGlWindows(engine::Device& device, size_t failing)
        : SdlGraphics(platform::assetsFolder(), device, harness::kDesignScreen, harness::kPhoneScreen),
          failing(failing) {}

    std::vector<bool> copyingAsked;

protected:
    void makeGlWindow(const std::string& title, Size size) override {
        copyingAsked.push_back(SDL_GetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID) != nullptr);
        SdlGraphics::makeGlWindow(title, size);
        if (copyingAsked.size() <= failing) harness::sendOneXError();
    }

private:
    size_t failing;
};

// A window that swaps by copying is asked for first; where it fails, a GL window as SDL makes it, and where
// that fails too, one that draws in software. A single error from the display is a failure.
TEST_F(WindowDrawing, AFailedGlWindowIsMadeAgainWithoutCopyingAndThenInSoftware) {
    const struct {
        const char* what;
        size_t failing;
        const char* renderer;
    } cases[] = {{"the window that swaps by copying fails", 1, "opengl"},
                 {"every GL window fails", 2, "software"}};
    for (const auto& [what, failing, renderer] : cases) {
        SCOPED_TRACE(what);
        FailingGlWindows window(device, failing);
        window.openWindow("Mivu", {});
        EXPECT_EQ(window.copyingAsked, (std::vector{true, false}));
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(window.sdlRenderer(), &info);
        EXPECT_STREQ(info.name, renderer);
    }
}

// The same for every screen of the game, after it has sat for a while blinking, humming or playing.
TEST_P(KeptFrames, EveryScreenDrawnOnlyWhereItChangedLooksAsIfDrawnWhole) {
    {
        openWindow();
        for (const harness::Stop& stop : harness::tour()) {
            SCOPED_TRACE(stop.name);
            harness::Game game(
                harness::kTourists,
                {.screen = harness::kPhoneScreen, .storeAddress = "store", .graphics = &graphics});
            harness::dressUp();
            stop.visit(game);
            for (int swipe = 0; swipe < stop.swipes; ++swipe) harness::playOn(game, swipe);
            game.engine().redraw();
            game.step(60);
            const std::vector<uint32_t> kept = shownPixels();
            game.engine().redraw();
            game.engine().draw();
            EXPECT_LE(largestDifference(shownPixels(), kept), kRounding);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, KeptFrames,
                         testing::Values(platform::FrameKeeping::WindowWhereItCan,
                                         platform::FrameKeeping::Texture),
                         [](const testing::TestParamInfo<platform::FrameKeeping>& keeping) {
                             return keeping.param == platform::FrameKeeping::Texture ? "InATexture"
                                                                                     : "InTheWindow";
                         });

}  // namespace
