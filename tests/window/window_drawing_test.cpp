#include <gtest/gtest.h>

#include <algorithm>

#include "engine/colour_layer.h"
#include "harness/empty_stage.h"
#include "harness/tour.h"
#include "platform/sdl_graphics.h"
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

// The game's window on a virtual display, in this process.
class WindowDrawing : public testing::Test {
protected:
    void openWindow() {
        graphics.openWindow("Mivu", {});
        SDL_RenderSetVSync(graphics.sdlRenderer(), 0);
    }

    // Members go in the reverse order: SDL last of all.
    struct SdlUser {
        ~SdlUser() { SDL_Quit(); }
    } sdl;
    const harness::TemporaryFolder folder;
    const harness::VirtualDisplay display{folder.path};
    const int onDisplay = setenv("DISPLAY", display.name().c_str(), 1);
    platform::SdlGraphics graphics{platform::assetsFolder(), harness::kDesignScreen, harness::kPhoneScreen};
};

// The window keeps its last frame and draws again only around what changed, and it draws no more of what an
// opaque picture hides; the frame must still be the one that drawing everything gives.
TEST_F(WindowDrawing, AFrameDrawnOnlyWhereItChangedLooksAsIfDrawnWhole) {
    {
        harness::EmptyStage stage({.screen = harness::kPhoneScreen, .graphics = &graphics});
        openWindow();
        stage.add(Sprite::create("UI/MainMenu/MainMenuBackground.png"), visibleArea().centre());
        const auto lid = stage.add(ColourLayer::create({255, 0, 0}, {150, 150}), {150, 150});
        const auto veil = stage.add(ColourLayer::create({0, 0, 255}, {300, 200}), {300, 600});
        veil->opacity = 0.5;
        const auto badge = stage.add(Sprite::create("UI/LoadingScene/Bar.png"), {400, 300});
        stage.step();

        for (int frame = 0; frame < 6; ++frame) {
            SCOPED_TRACE(frame);
            lid->position += {37, 53};
            if (frame % 2) {
                badge->rotation += 15;
                veil->opacity = 0.1F * float(frame);
            }
            stage.step();
            if (frame % 2 == 0) {
                EXPECT_LT(stage.engine().frameStats().lastFilled, 0.5) << "only around the lid";
            }
            const std::vector<uint32_t> changedOnly = windowPixels(graphics);
            stage.engine().redraw();
            stage.step();
            const std::vector<uint32_t> whole = windowPixels(graphics);
            EXPECT_EQ(std::ranges::count(whole, 0xFF000000U), 0) << "a seam lets the black through";
            EXPECT_LE(largestDifference(whole, changedOnly), kRounding);
        }
    }
}

// The same for every screen of the game, after it has sat for a while blinking, humming or playing.
TEST_F(WindowDrawing, EveryScreenDrawnOnlyWhereItChangedLooksAsIfDrawnWhole) {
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
            const std::vector<uint32_t> kept = windowPixels(graphics);
            game.engine().redraw();
            game.engine().draw();
            EXPECT_LE(largestDifference(windowPixels(graphics), kept), kRounding);
        }
    }
}

}  // namespace
