/*
 * Keeps the points that the ribbon has passed and draws one quad between each two neighbours.
 * moveTo adds points at the head, while update ages them and removes those whose life has run out,
 * so the ribbon shortens from its tail even when nothing moves.
 */
#include "engine/motion_streak.h"

#include <algorithm>

#include "engine/painter.h"
#include "engine/services.h"

namespace engine {

Ref<MotionStreak> MotionStreak::create(std::string_view picture, const Style& style) {
    return std::make_shared<MotionStreak>(picture, style);
}

MotionStreak::MotionStreak(std::string_view picture, const Style& style)
    : frame(frameCache().picture(picture)), style(style) {
    scheduleUpdate();
}

void MotionStreak::moveTo(Vec2 point) {
    // Measured from the last point kept, so small steps add up until they are far enough from it.
    if (points.empty() || (point - points.back().at).length() >= style.minSegment)
        points.push_back({point, 1});
}

void MotionStreak::update(float seconds) {
    for (Point& point : points) point.life -= seconds / style.fadeSeconds;
    std::erase_if(points, [](const Point& point) { return point.life <= 0; });
}

// Neighbouring segments share this edge, so a bend has no gap.
Vec2 MotionStreak::halfWidthAt(size_t index) const {
    // An end point stands in for its missing neighbour; a point in between takes the direction
    // from the one before to the one after.
    const Vec2 along =
        points[std::min(index + 1, points.size() - 1)].at - points[index > 0 ? index - 1 : 0].at;
    const float length = along.length();
    // For a width of 10 and a direction of (3, 4), this is (-4, 3), which is 5 long. Points that
    // coincide have no direction and get no width.
    return length == 0 ? Vec2{} : Vec2{-along.y, along.x} * (style.width / 2 / length);
}

void MotionStreak::draw(const Painter& painter) const {
    for (size_t index = 0; index + 1 < points.size(); ++index) {
        const Point& tail = points[index];
        const Point& head = points[index + 1];
        const Vec2 tailSide = halfWidthAt(index);
        const Vec2 headSide = halfWidthAt(index + 1);
        // Four points make three segments, each showing a third of the picture.
        const float share = 1 / static_cast<float>(points.size() - 1);
        painter.draw(
            frame->texture, {tail.at + tailSide, head.at + headSide, head.at - headSide, tail.at - tailSide},
            {{share * static_cast<float>(index), 0}, {share, 1}}, style.colour.faded(head.life * opacity));
    }
}

}  // namespace engine
