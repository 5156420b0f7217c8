#pragma once

#include <optional>
#include <vector>

#include "engine/sprite.h"

namespace mivu {

// Remembers where the finger went down, until it lifts or has picked something.
class TapReader {
public:
    void begin(engine::Vec2 point) { touchPoint = point; }
    void end() { touchPoint.reset(); }

    // Which of the sprites was hit, each within an area of this size about it. A hit uses the touch up.
    std::optional<size_t> take(const std::vector<engine::Ref<engine::Sprite>>& sprites, engine::Size reach);

private:
    std::optional<engine::Vec2> touchPoint;
};

}  // namespace mivu
