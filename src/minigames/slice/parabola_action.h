/*
 * Moves a node along a thrown object's path, computed afresh from the start at each step, so the
 * frame rate does not alter the curve.
 */
#pragma once

#include "engine/action.h"

namespace mivu {

// The flight of something thrown. Gravity pulls down, in units a second squared.
class ParabolaAction : public engine::IntervalAction {
public:
    static engine::Ref<engine::Action> create(engine::Vec2 startPosition, engine::Vec2 velocity,
                                              float gravity, double duration) {
        return std::make_shared<ParabolaAction>(startPosition, velocity, gravity, duration);
    }

    ParabolaAction(engine::Vec2 startPosition, engine::Vec2 velocity, float gravity, double duration)
        : IntervalAction(duration), startPosition(startPosition), velocity(velocity), gravity(gravity) {}

private:
    void update(engine::Node& target, float fraction) override {
        const auto time = static_cast<float>(fraction * duration);
        // With an upward speed and gravity of 100, the height above the start is 50 after one
        // second and 0 after two.
        target.position = startPosition + velocity * time - engine::Vec2{0, gravity * time * time / 2};
    }

    engine::Vec2 startPosition;
    engine::Vec2 velocity;
    float gravity;
};

}  // namespace mivu
