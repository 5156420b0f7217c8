#include "engine/quad_geometry.h"

#include <algorithm>

namespace engine {
namespace {

// A hair of a pixel, far below what rounding to pixels could show.
constexpr float kTolerance = 1e-3F;

bool near(float first, float second) {
    return std::abs(first - second) <= kTolerance;
}

using Polygon = std::vector<Vec2>;

// Keeps the part of the polygon on the inner side of one edge of an upright rectangle.
Polygon clipAlong(const Polygon& polygon, auto&& inside, auto&& crossing) {
    Polygon kept;
    for (size_t index = 0; index < polygon.size(); ++index) {
        const Vec2 from = polygon[index];
        const Vec2 to = polygon[(index + 1) % polygon.size()];
        if (inside(from)) kept.push_back(from);
        if (inside(from) != inside(to)) kept.push_back(crossing(from, to));
    }
    return kept;
}

Vec2 alongX(Vec2 from, Vec2 to, float x) {
    return {x, from.y + (to.y - from.y) * (x - from.x) / (to.x - from.x)};
}

Vec2 alongY(Vec2 from, Vec2 to, float y) {
    return {from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y), y};
}

double areaOf(const Polygon& polygon) {
    double twice = 0;
    for (size_t index = 0; index < polygon.size(); ++index) {
        const Vec2 from = polygon[index];
        const Vec2 to = polygon[(index + 1) % polygon.size()];
        twice += double(from.x) * to.y - double(to.x) * from.y;
    }
    return std::abs(twice) / 2;
}

}  // namespace

Rect intersection(const Rect& first, const Rect& second) {
    const float left = std::max(first.left(), second.left());
    const float low = std::max(first.bottom(), second.bottom());
    const float right = std::min(first.right(), second.right());
    const float high = std::min(first.top(), second.top());
    if (right <= left || high <= low) return {};
    return {{left, low}, {right - left, high - low}};
}

bool isEmpty(const Rect& area) {
    return area.size.width <= 0 || area.size.height <= 0;
}

Rect drawableArea(const Quad& quad, const Rect& screen) {
    return quad.clip ? intersection(*quad.clip, screen) : screen;
}

Rect boundsOf(const Quad& quad) {
    const auto& [first, second, third, fourth] = quad.corners;
    const auto [left, right] = std::minmax({first.x, second.x, third.x, fourth.x});
    const auto [low, high] = std::minmax({first.y, second.y, third.y, fourth.y});
    return {{left, low}, {right - left, high - low}};
}

bool isParallelogram(const Quad& quad) {
    const auto& [topLeft, topRight, bottomRight, bottomLeft] = quad.corners;
    const Vec2 miss = topLeft + bottomRight - topRight - bottomLeft;
    return near(miss.x, 0) && near(miss.y, 0);
}

bool isUpright(const Quad& quad) {
    const auto& [topLeft, topRight, bottomRight, bottomLeft] = quad.corners;
    return isParallelogram(quad) && ((near(topLeft.y, topRight.y) && near(topLeft.x, bottomLeft.x)) ||
                                     (near(topLeft.x, topRight.x) && near(topLeft.y, bottomLeft.y)));
}

void narrowSource(Quad& quad, const Rect& source) {
    const auto& [topLeft, topRight, bottomRight, bottomLeft] = quad.corners;
    const Vec2 across = topRight - topLeft;
    const Vec2 down = bottomLeft - topLeft;
    const auto at = [&](Vec2 point) {
        const float u = (point.x - quad.source.left()) / quad.source.size.width;
        const float v = (point.y - quad.source.bottom()) / quad.source.size.height;
        return topLeft + across * u + down * v;
    };
    const std::array<Vec2, 4> before = quad.corners;
    quad.corners = {at(source.at({0, 0})), at(source.at({1, 0})), at(source.at({1, 1})),
                    at(source.at({0, 1}))};
    quad.source = source;
    // A side that was not moved lands exactly where it was, or rounding could leave a row of pixels undrawn.
    for (Vec2& corner : quad.corners) {
        for (const Vec2 old : before) {
            if (near(corner.x, old.x)) corner.x = old.x;
            if (near(corner.y, old.y)) corner.y = old.y;
        }
    }
}

void narrowTo(Quad& quad, const Rect& area) {
    const Vec2 origin = quad.corners[0];
    const Vec2 across = quad.corners[1] - origin;
    const Vec2 down = quad.corners[3] - origin;
    const float determinant = across.x * down.y - across.y * down.x;
    if (determinant == 0) return;
    const auto fraction = [&](Vec2 point) {
        const Vec2 offset = point - origin;
        return Vec2{std::clamp((offset.x * down.y - offset.y * down.x) / determinant, 0.0F, 1.0F),
                    std::clamp((across.x * offset.y - across.y * offset.x) / determinant, 0.0F, 1.0F)};
    };
    const Vec2 first = fraction(area.at({0, 0}));
    const Vec2 second = fraction(area.at({1, 1}));
    const auto [fromU, toU] = std::minmax(first.x, second.x);
    const auto [fromV, toV] = std::minmax(first.y, second.y);
    const Rect& source = quad.source;
    const Vec2 extent = source.size.at({toU - fromU, toV - fromV});
    narrowSource(quad, Rect{source.at({fromU, fromV}), {extent.x, extent.y}});
    // Exactly on the cut, which may run along whole pixels.
    for (Vec2& corner : quad.corners) {
        for (const float x : {area.left(), area.right()})
            if (near(corner.x, x)) corner.x = x;
        for (const float y : {area.bottom(), area.top()})
            if (near(corner.y, y)) corner.y = y;
    }
}

Rect remainder(const Rect& shown, const Rect& hidden) {
    float left = shown.left(), right = shown.right(), low = shown.bottom(), high = shown.top();
    if (hidden.left() <= left && hidden.right() >= right) {
        if (hidden.bottom() <= low && hidden.top() > low) low = hidden.top();
        if (hidden.top() >= high && hidden.bottom() < high) high = hidden.bottom();
    } else if (hidden.bottom() <= low && hidden.top() >= high) {
        if (hidden.left() <= left && hidden.right() > left) left = hidden.right();
        if (hidden.right() >= right && hidden.left() < right) right = hidden.left();
    }
    return {{left, low}, {right - left, high - low}};
}

// Quads that both lists begin or end with draw the same pixels in both, so only those between can differ.
Rect changedArea(std::span<const Quad> before, std::span<const Quad> after, const Rect& screen) {
    size_t first = 0;
    while (first < before.size() && first < after.size() && before[first] == after[first]) ++first;
    size_t last = 0;
    while (last < before.size() - first && last < after.size() - first &&
           before[before.size() - 1 - last] == after[after.size() - 1 - last]) {
        ++last;
    }
    float left = screen.right(), low = screen.top(), right = screen.left(), high = screen.bottom();
    for (const std::span<const Quad> quads : {before, after}) {
        for (const Quad& quad : quads.subspan(first, quads.size() - first - last)) {
            const Rect area = intersection(boundsOf(quad), drawableArea(quad, screen));
            if (isEmpty(area)) continue;
            left = std::min(left, area.left());
            low = std::min(low, area.bottom());
            right = std::max(right, area.right());
            high = std::max(high, area.top());
        }
    }
    if (right <= left || high <= low) return {};
    left = std::floor(left);
    low = std::floor(low);
    return intersection({{left, low}, {std::ceil(right) - left, std::ceil(high) - low}}, screen);
}

double coveredPixels(const Quad& quad, const Rect& screen) {
    const Rect area = drawableArea(quad, screen);
    if (isEmpty(area)) return 0;
    Polygon polygon(quad.corners.begin(), quad.corners.end());
    polygon = clipAlong(
        polygon, [&](Vec2 point) { return point.x >= area.left(); },
        [&](Vec2 from, Vec2 to) { return alongX(from, to, area.left()); });
    polygon = clipAlong(
        polygon, [&](Vec2 point) { return point.x <= area.right(); },
        [&](Vec2 from, Vec2 to) { return alongX(from, to, area.right()); });
    polygon = clipAlong(
        polygon, [&](Vec2 point) { return point.y >= area.bottom(); },
        [&](Vec2 from, Vec2 to) { return alongY(from, to, area.bottom()); });
    polygon = clipAlong(
        polygon, [&](Vec2 point) { return point.y <= area.top(); },
        [&](Vec2 from, Vec2 to) { return alongY(from, to, area.top()); });
    return areaOf(polygon);
}

}  // namespace engine
