#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/node.h"

namespace engine {

// Something that happens to a node over time. One action runs on one node.
class Action {
public:
    virtual ~Action() = default;

    // Called again each time a repetition starts it over.
    virtual void startWithTarget(Node& target) = 0;
    // Once it is over, returns how much of the time it did not need.
    virtual std::optional<double> advance(Node& target, double seconds) = 0;
};

// An action of fixed length. Subclass it and say what the node looks like at each fraction of the way.
class IntervalAction : public Action {
public:
    explicit IntervalAction(double duration) : duration(duration) {}

    void startWithTarget(Node& /*target*/) override { elapsed = 0; }
    std::optional<double> advance(Node& target, double seconds) final;

protected:
    // The last call has exactly 1.
    virtual void update(Node& target, float fraction) = 0;

    const double duration;

private:
    double elapsed = 0;
};

// Moves that run together on one node add up.
Ref<Action> moveBy(double seconds, Vec2 offset);
Ref<Action> moveTo(double seconds, Vec2 position);
Ref<Action> rotateBy(double seconds, float degrees);
Ref<Action> scaleTo(double seconds, float scale);
Ref<Action> fadeIn(double seconds);
Ref<Action> fadeOut(double seconds);
Ref<Action> delay(double seconds);

Ref<Action> place(Vec2 position);
Ref<Action> show();
Ref<Action> hide();
Ref<Action> removeSelf();
Ref<Action> call(std::function<void()> function);

Ref<Action> sequence(std::vector<Ref<Action>> actions);
Ref<Action> together(std::vector<Ref<Action>> actions);
Ref<Action> repeatForever(Ref<Action> action);

}  // namespace engine
