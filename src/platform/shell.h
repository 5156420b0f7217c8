#pragma once

#include <chrono>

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
    // Throws StartRefused, or another exception, with a line for the user when the game cannot start.
    Shell(engine::Application& application, const std::filesystem::path& save,
          std::optional<engine::Size> size);

    // Until the window is closed, or SIGINT, SIGTERM, SIGHUP or SIGQUIT arrives. What kept the last changes
    // from being saved, if anything; they are then named on stderr. Throws StartRefused once an asset has
    // turned out missing or broken, after saving as on leaving.
    SaveTrouble run();

private:
    void frame(std::chrono::steady_clock::time_point& due);
    bool worthRetrying() const;
    SaveTrouble saveBeforeLeaving();
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    engine::Vec2 designPoint(int x, int y) const;

    std::filesystem::path assets;
    std::filesystem::path save;
    SqliteStore store;
    DesktopDevice device;  // before the backends that report to it
    SdlGraphics graphics;
    TtfTypesetter typesetter;
    SdlAudio audio;
    SystemClock clock;
    BuiltInAdKit ads;
    BuiltInReviewKit review;
    engine::Engine engine;
    bool quitting = false;
    bool leaving = false;  // the game is paused for good, and keeps only its picture while it tries to save
    // While the game is in the background, a save that another program holds is tried again until then.
    std::chrono::steady_clock::time_point givingUp;
};

// After the renderer lost what textures, or only render targets, held: nothing kept is taken for what it
// held, and the next frame is drawn whole.
void forgetWhatTheRendererLost(Uint32 loss, engine::Engine& engine, SdlGraphics& graphics);

}  // namespace platform
