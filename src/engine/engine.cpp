#include "engine/engine.h"

#include <algorithm>
#include <cassert>

#include "engine/quad_geometry.h"

namespace engine {
namespace {

Engine* currentEngine = nullptr;

}  // namespace

Engine::Engine(const Backends& backends, Application& application)
    : backends(backends),
      settings(backends.store),
      textures(backends.graphics, backends.device),
      frames(textures, backends.device),
      fonts(backends.typesetter, backends.graphics, textures),
      keyboard(backends.device),
      touches(keyboard),
      stage(touches, keyboard),
      application(application) {
    assert(!currentEngine);
    currentEngine = this;
}

Engine::~Engine() {
    currentEngine = nullptr;
}

Engine& Engine::current() {
    assert(currentEngine);
    return *currentEngine;
}

void Engine::openWindow(const std::string& title) {
    backends.graphics.openWindow(title, application.surfaceAttributes());
}

float Engine::pixelsPerUnit() const {
    const Size screen = backends.graphics.pixelSize();
    return std::max(screen.width / designSize.width, screen.height / designSize.height);
}

Rect Engine::visibleArea() const {
    const Size screen = backends.graphics.pixelSize();
    // Written so that the side that is not cropped keeps its design length exactly.
    const Size shown{std::min(designSize.width, screen.width * designSize.height / screen.height),
                     std::min(designSize.height, screen.height * designSize.width / screen.width)};
    return Rect::around(designSize.centre(), shown);
}

bool Engine::launch() {
    const bool launched = application.onLaunch();
    stage.applyRequests();
    return launched;
}

void Engine::step() {
    if (!looping) return;
    stage.step(interval);
    settings.commitFlushed(interval);
    if (const SaveNotice notice = settings.takeNotice(); notice != SaveNotice::None)
        application.onSaveNotice(notice);
}

void Engine::draw() {
    if (!looping) return;
    const Rect visible = visibleArea();
    const float scale = pixelsPerUnit();
    const Transform toPixels{{scale, 0}, {0, -scale}, Vec2{-visible.left(), visible.top()} * scale};
    const Rect screen{{}, backends.graphics.pixelSize()};
    drawing.clear();
    const bool cutPictures = backends.graphics.drawsPartsExactly();
    stage.paint({drawing, textures, screen, scale, toPixels, {}, cutPictures}, visible);
    // What changed is found before hidden parts are cut away, since a moving lid changes the cuts under it.
    painted = drawing.quads;
    drawing.dropHidden(screen, cutPictures);

    // A still screen costs only its own work: the window keeps showing what it was last given. A screen
    // where something small moves is drawn again only around it.
    std::optional<Rect> changed;
    if (!mustDraw && stage.changes() == presentedChanges && screen == presentedScreen)
        changed = changedArea(presented, painted, screen);
    if (changed && isEmpty(*changed)) {
        ++stats.unchanged;
    } else {
        backends.graphics.present(drawing.quads, changed);
        std::swap(presented, painted);
        presentedChanges = stage.changes();
        presentedScreen = screen;
        mustDraw = false;
        ++stats.presented;
        const Rect drawn = changed.value_or(screen);
        stats.lastFilled = 0;
        for (Quad quad : drawing.quads) {
            quad.clip = intersection(drawableArea(quad, screen), drawn);
            stats.lastFilled += coveredPixels(quad, screen);
        }
        stats.lastFilled /= double(screen.size.width) * screen.size.height;
        stats.filled += stats.lastFilled;
    }
    textures.endFrame();
}

void Engine::enterBackground() {
    if (!inBackground) {
        inBackground = true;
        stage.dropInput();
        stage.notifyAll(&Node::onBackground);
        application.onEnterBackground();
    }
    settings.commitAll();
}

void Engine::enterForeground() {
    if (!inBackground) return;
    inBackground = false;
    redraw();
    touches.cancel();
    application.onEnterForeground();
    stage.notifyAll(&Node::onForeground);
}

}  // namespace engine
