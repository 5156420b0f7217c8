#pragma once

#include <string_view>

#include "engine/node.h"

namespace engine {

struct SpriteFrame;

// A ribbon that trails behind a moving point and fades. Its picture lies along it: left is the tail.
class MotionStreak : public Node {
public:
    struct Style {
        float fadeSeconds;
        float minSegment;
        float width;
        Colour colour;
    };

    static Ref<MotionStreak> create(std::string_view picture, const Style& style);

    MotionStreak(std::string_view picture, const Style& style);

    // Leads the ribbon on to a point in the parent's space.
    void moveTo(Vec2 point);
    void reset() { points.clear(); }

    void update(float seconds) override;

private:
    struct Point {
        Vec2 at;
        float life;  // from 1 down to 0
    };

    Vec2 halfWidthAt(size_t index) const;
    void draw(const Painter& painter) const override;

    Ref<const SpriteFrame> frame;
    Style style;
    std::vector<Point> points;  // oldest first
};

}  // namespace engine
