/*
 * Holds requests for a scene or dialog until the end of a step, then makes them current. With a
 * fade, the old scene coasts in `running` while the new one waits in `incoming`.
 */
#include "engine/stage.h"

#include <utility>

namespace engine {

void Stage::replace(Ref<Scene> scene, Fade withFade) {
    if (!scene) return;
    requested = std::move(scene);
    requestedFade = withFade;
}

void Stage::step(double seconds) {
    if (incoming) {
        touches.cancel();
        running->coast(seconds);
        fadeElapsed += seconds;
        // Summed frame intervals may fall a hair short of the fade's length.
        if (fadeElapsed + kTimeTolerance >= fade.seconds) {
            running = std::exchange(incoming, nullptr);
            ++changeCount;
        }
    } else if (const Ref<Scene>& front = shownDialog ? shownDialog : running) {
        touches.deliver(*front);
        front->step(seconds);
    }
    // Comes after the scene's own step, so a handler that asks for a change does not have its
    // scene replaced beneath it.
    applyRequests();
}

void Stage::dropInput() {
    touches.cancel();
    keyboard.detach();
}

void Stage::applyRequests() {
    if (requested) {
        dropInput();
        fade = requestedFade;
        fadeElapsed = 0;
        incoming = std::exchange(requested, nullptr);
        // With no scene to fade from, or no time to fade in, `incoming` is emptied at once, so
        // `paint` never divides by a length of zero.
        if (!running || fade.seconds <= 0) running = std::exchange(incoming, nullptr);
        ++changeCount;
    }
    // A dialog that a new scene asks for waits until that scene has faded in.
    if (requestedDialog != shownDialog && !incoming) {
        dropInput();
        shownDialog = requestedDialog;
        ++changeCount;
    }
}

void Stage::notifyAll(void (Node::*event)()) {
    for (const Ref<Scene>& scene : {running, incoming}) {
        if (scene) scene->notifyAll(event);
    }
}

void Stage::paint(const Painter& painter, const Rect& visible) const {
    if (incoming) {
        const auto progress = static_cast<float>(fadeElapsed / fade.seconds);
        (progress < 0.5F ? running : incoming)->paint(painter);
        // The factor is 0.5 at a quarter of the way and 1 at half, just where the scene drawn
        // beneath changes.
        painter.fill(visible, fade.colour.faded(1 - std::abs(2 * progress - 1)));
    } else if (running) {
        running->paint(painter);
    }
    if (shownDialog) shownDialog->paint(painter);
}

}  // namespace engine
