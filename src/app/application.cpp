/*
 * Ties the engine's life cycle to the game. Launch prepares the window, the kits and the table of
 * screens before the controller starts the game. Going to the background and coming back mirror
 * each other, so that the frame loop runs only while the game is active.
 */
#include "app/application.h"

#include "app/screen_table.h"
#include "engine/engine.h"
#include "home/common/save_notice.h"
#include "state/child_data.h"
#include "state/game_controller.h"

namespace mivu {
namespace {

constexpr double kFrameInterval = 1.0 / 60;

class Application : public engine::Application {
public:
    engine::SurfaceAttributes surfaceAttributes() const override {
        return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
    }

    bool onLaunch() override {
        engine::Engine& engine = engine::Engine::current();
        // The window may already be open at launch, and is then kept.
        if (!engine.hasWindow()) engine.openWindow("Mivu");
        engine::adKit().init();
        engine::reviewKit().init();
        engine.setFrameInterval(kFrameInterval);
        engine.setDesignSize(kDesignSize);
        fillScreenTable();
        GameController::getInstance()->StartGame();
        return true;
    }

    void onEnterBackground() override {
        // The loop stops before the game is left, and onEnterForeground() starts it only after the
        // game has resumed.
        engine::Engine::current().stopFrameLoop();
        GameController::getInstance()->leaveGame();
        engine::audio().pauseMusic();
    }

    void onEnterForeground() override {
        GameController::getInstance()->resumeGame();
        engine::Engine::current().startFrameLoop();
        if (childData->soundOn) engine::audio().resumeMusic();
    }

    void onSaveNotice(engine::SaveNotice notice) override {
        // Without a scene on the stage there is nothing to show the notice on, and it is dropped.
        if (engine::Scene* screen = engine::Engine::current().stage.scene()) showSaveNotice(*screen, notice);
    }
};

}  // namespace

std::unique_ptr<engine::Application> createApplication() {
    return std::make_unique<Application>();
}

}  // namespace mivu
