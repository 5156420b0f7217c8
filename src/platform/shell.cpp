#include "platform/shell.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/application.h"
#include "platform/complain.h"
#include "platform/saving_dialog.h"
#include "platform/start_refused.h"

namespace platform {
namespace {

using Steady = std::chrono::steady_clock;

// After a longer stall the game skips the time, in place of racing through it.
constexpr int kMostStepsAtOnce = 5;
// A signal ends the wait at once, unless it slips in just before the wait begins.
constexpr int kBackgroundWakeMilliseconds = 10'000;
// Another program may hold the save for a moment when the game is left: it is tried again this often, and
// for so long, before what was not saved is given up.
constexpr int kLeavingRetryMilliseconds = 100;
constexpr auto kLeavingPatience = std::chrono::seconds(5);

// The first place that holds every file the baker listed. Only the list is read, and no picture.
std::filesystem::path completeAssets() {
    std::string searched;
    std::string lacking;
    for (const std::filesystem::path& place : assetsPlaces()) {
        const AssetsCheck check = checkAssets(place);
        if (check.complete()) return place;
        searched += (searched.empty() ? "" : ", ") + place.string();
        lacking += (lacking.empty() ? "" : "; ") + lackingAssets(place, check);
    }
    throw StartRefused(Refusal::MissingAssets, "no complete assets folder in " + searched + ": " + lacking);
}

// What the window must still answer while it is left: all that keeps its picture.
bool concernsThePicture(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT)
        return event.window.event == SDL_WINDOWEVENT_EXPOSED ||
               event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
    return event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET;
}

}  // namespace

Shell::Shell(engine::Application& application, const std::filesystem::path& save,
             std::optional<engine::Size> size)
    : assets(completeAssets()),
      save(save),
      store(save),
      device(assets),
      graphics(assets, device, mivu::kDesignSize, size),
      typesetter(assets, device),
      audio(assets, device),
      review(MIVU_STORE_URL),
      engine({graphics, typesetter, audio, store, clock, device, ads, review}, application) {
    if (!engine.launch()) throw std::runtime_error("the game did not start");
}

SaveTrouble Shell::run() {
    Steady::time_point due = Steady::now();
    while (!quitting && !device.missesAssets()) {
        SDL_Event event;
        if (!engine.isLooping()) {
            const bool retrying = worthRetrying() && Steady::now() < givingUp;
            if (SDL_WaitEventTimeout(&event,
                                     retrying ? kLeavingRetryMilliseconds : kBackgroundWakeMilliseconds)) {
                handle(event);
            } else if (retrying) {
                engine.settings.commitAll();
            }
            due = Steady::now();
            continue;
        }
        frame(due);
    }
    engine.enterBackground();
    const SaveTrouble trouble = saveBeforeLeaving();
    if (device.missesAssets())
        throw StartRefused(Refusal::DamagedAssets,
                           "missing or broken among the assets: " + device.missingAssets());
    return trouble;
}

// Sleeps until the frame is due, takes the events, runs every frame due since, and draws.
void Shell::frame(Steady::time_point& due) {
    const auto interval =
        std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(engine.frameInterval()));
    std::this_thread::sleep_until(due);
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    const Steady::time_point now = Steady::now();
    due = std::max(due, now - (kMostStepsAtOnce - 1) * interval);
    for (; due <= now; due += interval) {
        // While leaving, only the dialog over the game runs, and nothing is committed but by the retries.
        if (leaving) {
            engine.stage.step(engine.frameInterval());
        } else {
            engine.step();
        }
    }
    engine.draw();
}

bool Shell::worthRetrying() const {
    return engine.settings.pending() && store.wasBusy();
}

// Another program may hold the save for a moment when the game is left. Meanwhile the window goes on
// drawing, and says over the paused game that it is saving.
SaveTrouble Shell::saveBeforeLeaving() {
    if (worthRetrying()) {
        leaving = true;
        openSavingDialog();
        engine.startFrameLoop();
        const auto retryPause = std::chrono::milliseconds(kLeavingRetryMilliseconds);
        const Steady::time_point end = Steady::now() + kLeavingPatience;
        Steady::time_point due = Steady::now();
        Steady::time_point retry = due + retryPause;
        while (worthRetrying() && Steady::now() < end) {
            frame(due);
            if (Steady::now() < retry) continue;
            engine.settings.commitAll();
            retry = Steady::now() + retryPause;
        }
    }
    if (!engine.settings.pending()) return SaveTrouble::None;
    std::string keys;
    for (const auto& [key, value] : engine.settings.unsavedValues()) keys += (keys.empty() ? "" : " ") + key;
    complain("cannot save to " + save.string() + ", so the last changes are lost: the keys " + keys);
    return store.lastTrouble();
}

engine::Vec2 Shell::designPoint(int x, int y) const {
    const engine::Size window = graphics.windowSize();
    return engine.visibleArea().at({float(x) / window.width, 1 - float(y) / window.height});
}

void Shell::handle(const SDL_Event& event) {
    if (leaving && !concernsThePicture(event)) return;
    switch (event.type) {
        case SDL_QUIT: quitting = true; break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_RENDER_DEVICE_RESET:
        case SDL_RENDER_TARGETS_RESET: forgetWhatTheRendererLost(event.type, engine, graphics); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                engine.touches.press(designPoint(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                engine.touches.release(designPoint(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK)
                engine.touches.move(designPoint(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            engine.touches.wheel(designPoint(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            break;
        case SDL_TEXTINPUT: engine.keyboard.type(event.text.text); break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_BACKSPACE) engine.keyboard.backspace();
            if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
                engine.keyboard.detach();
            break;
        default: break;
    }
}

void Shell::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            givingUp = Steady::now() + kLeavingPatience;
            engine.enterBackground();
            audio.sleep();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            audio.wake();
            engine.enterForeground();
            engine.redraw();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST: engine.touches.cancel(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            graphics.measure();
            engine.redraw();
            break;
        case SDL_WINDOWEVENT_EXPOSED: engine.redraw(); break;
        default: break;
    }
}

void forgetWhatTheRendererLost(Uint32 loss, engine::Engine& engine, SdlGraphics& graphics) {
    if (loss == SDL_RENDER_DEVICE_RESET) engine.textures.evictAll();
    graphics.forgetKeptFrame();
    engine.redraw();
}

}  // namespace platform
