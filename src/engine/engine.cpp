#include "engine/engine.h"

#include <algorithm>
#include <cassert>

#include "engine/quad_geometry.h"

namespace engine {
namespace {

Engine* currentEngine = nullptr;

// A quad that is a plain colour over the whole screen, as a fade draws.
std::optional<Colour> veilOf(const Quad& quad, const PixelRect& screen) {
    if (quad.texture != kNoTexture || !isUpright(quad) || !boundsOf(quad).contains(screen) ||
        (quad.clip && !quad.clip->contains(screen)))
        return std::nullopt;
    return quad.colour;
}

// What copying the kept frame to the window costs, against filling the window once with the quads.
constexpr double kCopyCost = 1;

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
    if (!stage.showsTouchableScene()) return;
    for (SaveNotice notice; (notice = settings.takeNotice()) != SaveNotice::None;)
        application.onSaveNotice(notice);
}

void Engine::draw() {
    if (!looping) return;
    const Rect visible = visibleArea();
    const float scale = pixelsPerUnit();
    const Transform toPixels{{scale, 0}, {0, -scale}, Vec2{-visible.left(), visible.top()} * scale};
    const Size pixels = backends.graphics.pixelSize();
    const PixelRect screen{0, 0, pixels.width, pixels.height};
    drawing.clear();
    const bool partsExact = backends.graphics.drawsPartsExactly();
    stage.paint({drawing, textures, screen, scale, toPixels, {}, partsExact}, visible);
    // A still screen costs only its own work: the window keeps showing what it was last given. A change of
    // scene or dialog is drawn whole without comparing: it changes nearly all of the window, so comparing
    // would be work for nothing. What changed is found before hidden parts are cut away, since a moving lid
    // changes the cuts under it, and they are cut away only from a frame that is to be drawn.
    const bool sameScene = stage.changes() == presentedChanges && screen == presentedScreen;
    std::vector<PixelBox> changed;
    if (sameScene) changed = changedArea(presented, drawing.quads, screen);
    if (sameScene && changed.empty() && !mustDraw) {
        lastWasWorthCopying = false;  // what lies beneath is kept only while frames change one after another
        ++stats.unchanged;
        textures.endFrame();
        return;
    }
    painted = drawing.quads;
    drawing.dropHidden(screen, partsExact);
    // Drawn again only because the window lost its picture, the frame is what the kept one already holds.
    const bool asKept = mustDraw && sameScene && changed.empty();
    if (mustDraw || !partsExact) changed.clear();
    present(screen, changed, asKept);
    std::swap(presented, painted);
    presentedChanges = stage.changes();
    presentedScreen = screen;
    mustDraw = false;
    textures.endFrame();
}

// A frame that changes only in small parts is drawn only there, into the kept frame, and costs those parts
// and the copy to the window; one that changes more is drawn whole straight into the window, which is the
// least a frame that changes can cost, unless what lies beneath all that changes costs more than a copy:
// then it is copied from a picture kept of it. Costs are counted in pixels filled.
void Engine::present(const PixelRect& screen, std::span<const PixelBox> changed, bool asKept) {
    const double screenPixels = screen.area();
    const bool windowKeeps = backends.graphics.windowKeepsFrame();
    const double copyCost = windowKeeps ? 0 : kCopyCost;
    const auto cost = [&](std::span<const Quad> quads) {
        return coveredPixels(quads, screen, std::array{pixelBox(screen)});
    };
    const double whole = cost(drawing.quads);
    const double inParts = changed.empty() ? whole : coveredPixels(drawing.quads, screen, changed);
    // Filling the kept frame first costs a whole frame and the copy, which pays only when more small changes
    // follow: so it waits for the second in a row.
    const bool worth = inParts + screenPixels * copyCost < whole;
    const bool keep = !changed.empty() && worth && (keptHoldsWindow || lastWasWorthKeeping);
    if (!changed.empty()) lastWasWorthKeeping = worth;

    // The quads beneath are compared before hidden parts are cut away, since what moves above changes the
    // cuts; drawn once into their picture, they need no cuts. The picture is kept while they stay the same,
    // and made again only where the last frame changed no lower down, as the kept frame waits for the second
    // small change in a row.
    const std::span<const Quad> uncut = painted;
    const auto same = size_t(std::ranges::mismatch(uncut, presented).in1 - uncut.begin());
    const bool beneathUnchanged = !beneath.empty() && beneath.size() <= same &&
                                  std::ranges::equal(uncut.first(beneath.size()), beneath);
    const size_t under = beneathUnchanged ? beneath.size() : same;
    // A veil right above is blended into the copy instead of being drawn over it.
    const std::optional<Colour> veil = under < uncut.size() ? veilOf(uncut[under], screen) : std::nullopt;
    const std::span<const Quad> above = uncut.subspan(under + (veil ? 1 : 0));
    const double copying = screenPixels * kCopyCost + cost(above);
    const bool worthCopying = backends.graphics.drawsPartsExactly() && under > 0 &&
                              copying < (keep ? inParts + screenPixels * copyCost : whole);
    // A frame drawn again because the window lost its picture is drawn whole, as the truth to check against.
    const bool copy =
        worthCopying && !mustDraw && (beneathUnchanged || (lastWasWorthCopying && lastSame >= same));
    if (!mustDraw) {
        lastWasWorthCopying = worthCopying;
        lastSame = same;
    }
    if (copy && !beneathUnchanged) beneath.assign(uncut.begin(), uncut.begin() + std::ptrdiff_t(under));

    const bool intoKept = keep && !copy;
    const std::span<const PixelBox> within =
        intoKept && keptHoldsWindow ? changed : std::span<const PixelBox>{};
    if (copy) {
        copied.assign(uncut.begin(), uncut.begin() + std::ptrdiff_t(under));
        copied.insert(copied.end(), above.begin(), above.end());
    }
    const FrameTarget drawn = backends.graphics.present(
        copy ? copied : drawing.quads, intoKept ? FrameTarget::Kept : FrameTarget::Window, within,
        {.quads = copy ? under : 0, .unchanged = beneathUnchanged, .veil = copy ? veil : std::nullopt});
    keptHoldsWindow = windowKeeps || drawn == FrameTarget::Kept || (asKept && keptHoldsWindow);
    ++stats.presented;
    // Every pixel written counts, the black that a frame or a box starts from too: a picture of what lies
    // beneath is cleared as it is made again, and a veil taken into its copy first fills the window.
    const double keptCopy = drawn == FrameTarget::Kept ? screenPixels * copyCost : 0;
    double boxes = 0;
    for (const PixelBox& box : within) boxes += box.area();
    const double remade = beneathUnchanged ? 0 : screenPixels + cost(uncut.first(under));
    const double filled = copy ? copying + (veil ? screenPixels : 0) + remade
                               : (within.empty() ? screenPixels + whole : boxes + inParts) + keptCopy;
    stats.lastFilled = filled / screenPixels;
    stats.filled += stats.lastFilled;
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
