/*
 * Measures the drag from where the finger went down to its latest point, and disarms once a
 * direction is given.
 */
#include "minigames/swipe.h"

#include "engine/services.h"

namespace mivu {

void SwipeReader::begin(engine::Vec2 point) {
    start = current = point;
    armed = true;
}

std::optional<Direction> SwipeReader::take(double shareOfWidth) {
    const double limit = shareOfWidth * engine::visibleArea().size.width;
    const engine::Vec2 way = current - start;
    const bool sideways = std::abs(way.x) > limit;
    if (!armed || (!sideways && std::abs(way.y) <= limit)) return std::nullopt;

    armed = false;
    if (sideways) return way.x < 0 ? Direction::Left : Direction::Right;
    // Y grows upwards, so a negative way.y is a swipe down.
    return way.y < 0 ? Direction::Down : Direction::Up;
}

}  // namespace mivu
