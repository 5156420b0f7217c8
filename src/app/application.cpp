#include "app/application.h"

#include "engine/engine.h"

namespace mivu {
namespace {

constexpr engine::Size kDesignSize{768, 1136};
constexpr double kFrameInterval = 1.0 / 60;

class Application : public engine::Application {
public:
    engine::SurfaceAttributes surfaceAttributes() const override {
        return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
    }

    bool onLaunch() override {
        engine::Engine& engine = engine::Engine::current();
        if (!engine.hasWindow()) engine.openWindow("Mivu");
        engine::adKit().init();
        engine::reviewKit().init();
        engine.setFrameInterval(kFrameInterval);
        engine.setDesignSize(kDesignSize);
        return true;
    }

    void onEnterBackground() override {
        engine::Engine::current().stopFrameLoop();
        engine::audio().pauseMusic();
    }

    void onEnterForeground() override { engine::Engine::current().startFrameLoop(); }
};

}  // namespace

std::unique_ptr<engine::Application> createApplication() {
    return std::make_unique<Application>();
}

}  // namespace mivu
