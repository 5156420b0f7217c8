/*
 * Works out the upright box around a transformed rectangle, and the transform that leads back.
 */
#include "engine/geometry.h"

namespace engine {

Rect Transform::apply(const Rect& rect) const {
    // A 4 by 2 box turned by 90 degrees gives 2 by 4: each extent adds what both sides contribute.
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    return Rect::around(apply(rect.centre()),
                        {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

Transform Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    // Nothing maps back into a node scaled to nothing.
    if (determinant == 0) return {{}, {}, {NAN, NAN}};
    Transform back{
        Vec2{yAxis.y, -xAxis.y} * (1 / determinant), Vec2{-yAxis.x, xAxis.x} * (1 / determinant), {}};
    // Needs `back.origin` to be still zero. With scale 2 and origin (10, 0), it becomes (-5, 0).
    back.origin = back.apply(origin) * -1;
    return back;
}

}  // namespace engine
