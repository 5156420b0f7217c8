/*
 * Each function looks up the current engine anew and hands on one of its parts, so nothing is kept
 * here.
 */
#include "engine/services.h"

#include "engine/engine.h"

namespace engine {

Rect visibleArea() {
    return Engine::current().visibleArea();
}

void replaceScene(Ref<Scene> scene, Fade fade) {
    Engine::current().stage.replace(std::move(scene), fade);
}

Settings& settings() {
    return Engine::current().settings;
}

FrameCache& frameCache() {
    return Engine::current().frames;
}

Audio& audio() {
    return Engine::current().backends.audio;
}

Device& device() {
    return Engine::current().backends.device;
}

AdKit& adKit() {
    return Engine::current().backends.ads;
}

ReviewKit& reviewKit() {
    return Engine::current().backends.review;
}

const Clock& wallClock() {
    return Engine::current().backends.clock;
}

Random& randomNumbers() {
    return Engine::current().random;
}

void seedRandomFromClock() {
    // Restarts the one generator that `randomNumbers()` hands out, so later draws by any caller
    // follow from this seed; an equal sum repeats the same sequence.
    randomNumbers().seed(static_cast<uint64_t>(wallClock().now()) + Engine::current().seedOffset);
}

}  // namespace engine
