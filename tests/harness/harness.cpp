/*
 * Owns the fakes and the running engine, and plays the application frame by frame. `launch` builds
 * an engine on the backends and has to come before anything that steps, touches or searches. Input
 * methods change the touch or keyboard state and then run frames through `step`, so their effect
 * can be seen when they return. Searches gather the visible nodes afresh on each call, and their
 * drawing order decides which match is topmost.
 */
#include "harness/harness.h"

#include "engine/scroll_view.h"

namespace harness {
namespace {

using namespace engine;

bool isNamed(std::string_view picture, std::string_view name) {
    // Matches whole path parts: "Button.png" fits "ui/Button.png" but not "Back_Button.png".
    // Testing equality first keeps the index from falling before the start when both are equally
    // long.
    return picture.ends_with(name) && (picture == name || picture[picture.size() - name.size() - 1] == '/');
}

}  // namespace

Harness::Harness(const Setup& setup)
    : device(setup.assets),
      audio(setup.assets, device),
      graphics(setup.assets, setup.screen),
      setup(setup),
      typesetter(setup.assets, device),
      review(setup.storeAddress) {
    clock.seconds = setup.time;
    device.languageCode = setup.language;
}

void Harness::kill() {
    ads = {};
    // The engine goes before the application it was given by reference. Clock, store and device
    // stay, as they would on a real machine.
    running.reset();
    application.reset();
    audio.music.clear();
    audio.musicPlaying = false;
}

void Harness::launch(std::unique_ptr<Application> next) {
    kill();
    application = std::move(next);
    // A replacement from the setup is borrowed, so it has to outlive the engine.
    Graphics& screen = setup.graphics ? *setup.graphics : graphics;
    Audio& speaker = setup.audio ? *setup.audio : audio;
    Store& store = setup.store ? *setup.store : memory;
    running = std::make_unique<Engine>(
        Backends{screen, typesetter, speaker, store, clock, device, ads, review}, *application);
    running->seedOffset = setup.seed;
    // Seeding before the launch makes the random choices of the launch itself repeatable too.
    running->random.seed(setup.seed);
    if (!running->launch()) throw std::runtime_error("the application did not start");
}

void Harness::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Time moves first, so the engine's step already sees the time of its own frame.
        clock.seconds += running->frameInterval();
        running->step();
        running->draw();
        if (afterFrame) afterFrame();
    }
}

void Harness::wait(double seconds) {
    // Rounds to whole frames: at 60 a second, 0.5 s runs 30 frames, and less than half a frame
    // runs none.
    step(static_cast<int>(std::lround(seconds / running->frameInterval())));
}

void Harness::waitUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    // The condition is tested before the first frame, so one that already holds costs no time. A
    // timeout of 2 s at 60 frames a second allows 120 frames, with a last test after the final
    // one.
    for (long framesLeft = std::lround(timeoutSeconds / running->frameInterval()); !condition();
         --framesLeft) {
        if (framesLeft == 0)
            throw std::runtime_error("waited " + std::to_string(timeoutSeconds) + " s in vain");
        step();
    }
}

void Harness::press(Vec2 point) {
    running->touches.press(finger = point);
    step();
}

void Harness::moveTo(Vec2 point, int frames) {
    const Vec2 from = finger;
    // Counting down to 0 makes the last move land exactly on the point. From 0 to 60 in 2 frames,
    // the finger goes to 30, then 60.
    for (int left = frames - 1; left >= 0; --left) {
        running->touches.move(finger = point + (from - point) * (float(left) / float(frames)));
        step();
    }
}

void Harness::release() {
    running->touches.release(finger);
    step();
}

void Harness::cancelTouch() {
    running->touches.cancel();
    step();
}

void Harness::tap(Vec2 point) {
    press(point);
    release();
}

void Harness::drag(Vec2 from, Vec2 to, int frames) {
    press(from);
    moveTo(to, frames);
    release();
}

void Harness::tap(const Node& node) {
    const Vec2 middle = node.worldBox().centre();
    if (!running->visibleArea().contains(middle))
        throw std::runtime_error("cannot tap what is off the screen");
    tap(middle);
}

void Harness::scrollTo(const Node& node) {
    // The search starts at the node itself and stops at the nearest scroll view around it.
    const Node* list = &node;
    while (list && !dynamic_cast<const ScrollView*>(list)) list = list->parent();
    if (!list) throw std::runtime_error("the node is not in a list");
    const Vec2 middle = list->worldBox().centre();
    for (float nearest = INFINITY;;) {
        const float above = node.worldBox().centre().y - middle.y;
        // Stops once a notch brings the node no nearer, because the list has ended or the middle
        // was passed. If a notch moved it 40, distances of 90, 50, 10 and 30 would end the loop,
        // one notch past the nearest. Infinity lets the first round through.
        if (std::abs(above) >= nearest) return;
        nearest = std::abs(above);
        running->touches.wheel(middle, std::copysign(1.0F, above));
        step();
    }
}

void Harness::type(std::string_view text) {
    running->keyboard.type(text);
    step();
}

std::vector<Ref<Node>> Harness::nodes() const {
    std::vector<Ref<Node>> found;
    // The dialog comes second, so its nodes count as lying above the scene's. Either may be null.
    for (Scene* scene : {running->stage.scene(), running->stage.dialog()}) {
        if (scene) scene->gatherVisible(found);
    }
    return found;
}

std::vector<Ref<Sprite>> Harness::findAll(std::string_view picture) const {
    std::vector<Ref<Sprite>> found = all<Sprite>();
    std::erase_if(found, [&](const Ref<Sprite>& sprite) { return !isNamed(sprite->picture(), picture); });
    return found;
}

Ref<Sprite> Harness::find(std::string_view picture) const {
    const std::vector<Ref<Sprite>> found = findAll(picture);
    return found.empty() ? nullptr : found.back();
}

Ref<Sprite> Harness::get(std::string_view picture) const {
    if (Ref<Sprite> found = find(picture)) return found;
    throw std::runtime_error("the screen does not show " + std::string(picture));
}

Ref<Label> Harness::findText(std::string_view text) const {
    Ref<Label> topmost;
    for (const Ref<Label>& label : all<Label>()) {
        // Later labels are drawn over earlier ones, so the last match wins.
        if (label->text() == text) topmost = label;
    }
    return topmost;
}

std::vector<std::string> Harness::texts() const {
    std::vector<std::string> shown;
    for (const Ref<Label>& label : all<Label>()) shown.push_back(label->text());
    return shown;
}

void Harness::screenshot(const std::filesystem::path& file) {
    // Draws again without a step, so changes made since the last frame show while no time passes.
    running->draw();
    graphics.savePng(file);
}

Colour Harness::colourAt(Vec2 point) {
    running->draw();
    const Rect visible = running->visibleArea();
    // Design units count upwards and pixel rows downwards, hence the flipped y. A screen 540
    // pixels wide that shows 768 units has about 0.7 pixels to a unit.
    const Vec2 pixel =
        Vec2{point.x - visible.left(), visible.top() - point.y} * (setup.screen.width / visible.size.width);
    const uint32_t argb = graphics.paint().at(size_t(pixel.y) * size_t(setup.screen.width) + size_t(pixel.x));
    return {uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb)};
}

}  // namespace harness
