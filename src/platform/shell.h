#pragma once

#include "engine/engine.h"
#include "platform/desktop_device.h"
#include "platform/kits/built_in_ad_kit.h"
#include "platform/kits/built_in_review_kit.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_graphics.h"
#include "platform/sqlite_store.h"
#include "platform/system_clock.h"
#include "platform/ttf_typesetter.h"

namespace platform {

// The desktop around an application: its backends, its events and its frame loop.
class Shell {
public:
    // Throws with a line for the user when the game cannot start.
    Shell(engine::Application& application, const std::filesystem::path& save,
          std::optional<engine::Size> size);

    // Until the window is closed, or SIGINT, SIGTERM, SIGHUP or SIGQUIT arrives.
    void run();

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    engine::Vec2 designPoint(int x, int y) const;

    std::filesystem::path assets;
    SqliteStore store;
    SdlGraphics graphics;
    TtfTypesetter typesetter;
    SdlAudio audio;
    SystemClock clock;
    DesktopDevice device;
    BuiltInAdKit ads;
    BuiltInReviewKit review;
    engine::Engine engine;
    bool quitting = false;
};

}  // namespace platform
