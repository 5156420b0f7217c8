#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>

namespace engine {

template <class T>
concept Number = std::integral<T> || std::floating_point<T>;

// A point or a direction in design units, y up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto x, Number auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto width, Number auto height)
        : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    // The point at these fractions of the width and the height.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Vec2 centre() const { return at({0.5, 0.5}); }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    static constexpr Rect around(Vec2 centre, Size size) { return {centre - size.centre(), size}; }

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 at(Vec2 fraction) const { return origin + size.at(fraction); }
    constexpr Vec2 centre() const { return at({0.5, 0.5}); }
    // The border counts as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }
    constexpr bool contains(const Rect& other) const {
        return contains(other.origin) && contains(other.at({1, 1}));
    }
    // What both cover; of no size where they do not meet.
    constexpr Rect intersection(const Rect& other) const {
        const Vec2 low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
        const Vec2 high{std::min(right(), other.right()), std::min(top(), other.top())};
        return {low, {std::max(0.0F, high.x - low.x), std::max(0.0F, high.y - low.y)}};
    }
    // Sharing more than a border: what both cover has an area.
    constexpr bool overlaps(const Rect& other) const {
        return std::max(left(), other.left()) < std::min(right(), other.right()) &&
               std::max(bottom(), other.bottom()) < std::min(top(), other.top());
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Where the axes and the origin of one space lie in another.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    // The upright box around a transformed rectangle.
    Rect apply(const Rect& rect) const;
    Transform inverse() const;
    // First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                apply(inner.origin)};
    }
};

struct Colour {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    Colour faded(float opacity) const { return {r, g, b, static_cast<uint8_t>(std::lround(a * opacity))}; }
    constexpr bool operator==(const Colour&) const = default;
};

inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kBlack{0, 0, 0};

}  // namespace engine
