#pragma once

#include <optional>

#include "engine/geometry.h"

namespace mivu {

enum class Direction { Left, Right, Down, Up };

// Follows one touch, and reads at most one swipe from it while the finger is still down.
class SwipeReader {
public:
    void begin(engine::Vec2 point);
    void move(engine::Vec2 point) { current = point; }
    void end() { armed = false; }

    // Where the finger went down.
    engine::Vec2 origin() const { return start; }

    // The swipe, once the finger has gone further than this share of the visible width along either axis.
    // Sideways is looked at first. Taking it uses the touch up.
    std::optional<Direction> take(double shareOfWidth);

private:
    engine::Vec2 start;
    engine::Vec2 current;
    bool armed = false;
};

}  // namespace mivu
