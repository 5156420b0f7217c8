/*
 * Launches the engine on an application that sets frame rate and design size, starts the two kits
 * and shows a bare scene.
 */
#include "harness/empty_stage.h"

namespace harness {
namespace {

class EmptyApplication : public engine::Application {
    engine::SurfaceAttributes surfaceAttributes() const override { return {}; }
    void onEnterBackground() override {}
    void onEnterForeground() override {}

    bool onLaunch() override {
        engine::Engine::current().setFrameInterval(1.0 / 60);
        engine::Engine::current().setDesignSize(kDesignScreen);
        engine::adKit().init();
        engine::reviewKit().init();
        engine::replaceScene(std::make_shared<engine::Scene>());
        return true;
    }
};

}  // namespace

EmptyStage::EmptyStage(const Setup& setup) : Harness(setup) {
    // The base constructor starts no engine, and `engine()` dereferences a null pointer until one
    // is launched.
    relaunch();
}

void EmptyStage::relaunch() {
    launch(std::make_unique<EmptyApplication>());
}

}  // namespace harness
