/*
 * Implements the actions that change a node over time and the functions that make them. An action
 * is started on a node with `startWithTarget` and then driven by `advance`, which returns nothing
 * while it still runs and otherwise the seconds it did not need. Sequences and loops hand these
 * spare seconds to what comes next, so a long frame does not delay the whole chain. Actions hold
 * their own progress, so one object must not run in two places at once.
 */
#include "engine/action.h"

#include <algorithm>

namespace engine {
namespace {

class Move : public IntervalAction {
public:
    Move(double seconds, Vec2 goal, bool relative)
        : IntervalAction(seconds), goal(goal), relative(relative) {}

    void startWithTarget(Node& target) override {
        IntervalAction::startWithTarget(target);
        // With `left` at the starting position, the first update finds no push.
        from = left = target.position;
        to = relative ? from + goal : goal;
    }

private:
    void update(Node& target, float fraction) override {
        // Whatever else has moved the node since the last frame moves this path along with it.
        const Vec2 pushed = target.position - left;
        // Say a path from x = 0 to 100 left the node at 50, and something else put it at 60. The
        // path becomes 10 to 110, and at fraction 0.6 the node stands at 70. The end shifts as
        // well, even for `moveTo`.
        from += pushed;
        to += pushed;
        left = target.position = {std::lerp(from.x, to.x, fraction), std::lerp(from.y, to.y, fraction)};
    }

    Vec2 goal;
    bool relative;
    Vec2 from;
    Vec2 to;
    Vec2 left;  // where this move last left the node
};

// Takes one number of a node to a value, or changes it by one.
class Tween : public IntervalAction {
public:
    Tween(double seconds, float Node::*field, float goal, bool relative = false)
        : IntervalAction(seconds), field(field), goal(goal), relative(relative) {}

    void startWithTarget(Node& target) override {
        IntervalAction::startWithTarget(target);
        from = target.*field;
    }

private:
    void update(Node& target, float fraction) override {
        // Computed afresh from the starting value in every update, so anything else written to
        // this number meanwhile is overwritten, unlike with `Move`. At fraction 1 `std::lerp`
        // gives the goal exactly.
        target.*field = std::lerp(from, relative ? from + goal : goal, fraction);
    }

    float Node::*field;
    float goal;
    bool relative;
    float from = 0;
};

class Delay : public IntervalAction {
public:
    using IntervalAction::IntervalAction;

private:
    void update(Node& /*target*/, float /*fraction*/) override {}
};

class Instant : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect(std::move(effect)) {}

    void startWithTarget(Node& /*target*/) override {}
    std::optional<double> advance(Node& target, double seconds) override {
        effect(target);
        // Takes no time, so the whole frame is passed on.
        return seconds;
    }

private:
    std::function<void(Node&)> effect;
};

class Sequence : public Action {
public:
    explicit Sequence(std::vector<Ref<Action>> steps) : steps(std::move(steps)) {}

    void startWithTarget(Node& target) override {
        current = 0;
        if (!steps.empty()) steps.front()->startWithTarget(target);
    }

    // One call can finish several steps. With steps of 0.1 and 0.3 seconds and a frame of 0.25,
    // the first returns 0.15, and the second is started and advanced by that much. An empty
    // sequence returns all its time.
    std::optional<double> advance(Node& target, double seconds) override {
        while (current < steps.size()) {
            const std::optional<double> spare = steps[current]->advance(target, seconds);
            if (!spare) return {};
            seconds = *spare;
            // A step starts only when the one before is over, so it reads the node's values as
            // that one left them.
            if (++current < steps.size()) steps[current]->startWithTarget(target);
        }
        return seconds;
    }

private:
    std::vector<Ref<Action>> steps;
    size_t current = 0;
};

class Together : public Action {
public:
    explicit Together(std::vector<Ref<Action>> parts) : parts(std::move(parts)) {}

    void startWithTarget(Node& target) override {
        // Finished parts are erased from this copy only, so that a restart inside a loop runs all
        // of them again.
        running = parts;
        for (const Ref<Action>& part : parts) part->startWithTarget(target);
    }

    std::optional<double> advance(Node& target, double seconds) override {
        // The group ends with its slowest part, so the smallest spare time counts. Parts of 0.1
        // and 0.3 seconds in a frame of 0.4 leave 0.3 and 0.1, and the group returns 0.1. Parts
        // that ended in earlier frames no longer count.
        double leastSpare = seconds;
        std::erase_if(running, [&](const Ref<Action>& part) {
            const std::optional<double> spare = part->advance(target, seconds);
            leastSpare = std::min(leastSpare, spare.value_or(0));
            return spare.has_value();
        });
        return running.empty() ? std::optional(leastSpare) : std::nullopt;
    }

private:
    std::vector<Ref<Action>> parts;
    std::vector<Ref<Action>> running;
};

class RepeatForever : public Action {
public:
    explicit RepeatForever(Ref<Action> action) : action(std::move(action)) {}

    void startWithTarget(Node& target) override { action->startWithTarget(target); }

    std::optional<double> advance(Node& target, double seconds) override {
        // With an action of 0.2 seconds and a frame of 0.5, two rounds finish here and the third
        // begins with the remaining 0.1.
        while (const std::optional<double> spare = action->advance(target, seconds)) {
            action->startWithTarget(target);
            // Without this test, an action that hands back all its time would keep the loop
            // running for ever.
            if (*spare >= seconds) break;  // an action that takes no time runs once a frame
            seconds = *spare;
        }
        return {};
    }

private:
    Ref<Action> action;
};

}  // namespace

std::optional<double> IntervalAction::advance(Node& target, double seconds) {
    elapsed += seconds;
    // The tolerance lets an action end in this frame when rounding leaves `elapsed` a hair short
    // of the duration.
    const bool over = elapsed + kTimeTolerance >= duration;
    // The last update gets exactly 1, so the node ends on its goal however long the frame was.
    update(target, over ? 1 : static_cast<float>(elapsed / duration));
    // Ending within the tolerance would make the difference slightly negative, hence the lower
    // bound. An action of 1 second that stands at 0.9 and gets 0.25 returns 0.15.
    return over ? std::optional(std::clamp(elapsed - duration, 0.0, seconds)) : std::nullopt;
}

Ref<Action> moveBy(double seconds, Vec2 offset) {
    return std::make_shared<Move>(seconds, offset, true);
}

Ref<Action> moveTo(double seconds, Vec2 position) {
    return std::make_shared<Move>(seconds, position, false);
}

Ref<Action> rotateBy(double seconds, float degrees) {
    return std::make_shared<Tween>(seconds, &Node::rotation, degrees, true);
}

Ref<Action> scaleTo(double seconds, float scale) {
    return std::make_shared<Tween>(seconds, &Node::scale, scale);
}

// Starts from the opacity the node has at that moment, not from 0, so a node that is to appear
// from nothing must be transparent beforehand.
Ref<Action> fadeIn(double seconds) {
    return std::make_shared<Tween>(seconds, &Node::opacity, 1);
}

// Leaves `visible` as it is: a faded node is transparent, but not hidden in the sense of `hide`.
Ref<Action> fadeOut(double seconds) {
    return std::make_shared<Tween>(seconds, &Node::opacity, 0);
}

Ref<Action> delay(double seconds) {
    return std::make_shared<Delay>(seconds);
}

Ref<Action> place(Vec2 position) {
    return std::make_shared<Instant>([position](Node& node) { node.position = position; });
}

Ref<Action> show() {
    return std::make_shared<Instant>([](Node& node) { node.visible = true; });
}

Ref<Action> hide() {
    return std::make_shared<Instant>([](Node& node) { node.visible = false; });
}

Ref<Action> removeSelf() {
    return std::make_shared<Instant>(&Node::removeFromParent);
}

Ref<Action> call(std::function<void()> function) {
    return std::make_shared<Instant>([function = std::move(function)](Node& /*node*/) { function(); });
}

Ref<Action> sequence(std::vector<Ref<Action>> actions) {
    return std::make_shared<Sequence>(std::move(actions));
}

Ref<Action> together(std::vector<Ref<Action>> actions) {
    return std::make_shared<Together>(std::move(actions));
}

Ref<Action> repeatForever(Ref<Action> action) {
    return std::make_shared<RepeatForever>(std::move(action));
}

}  // namespace engine
