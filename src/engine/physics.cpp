/*
 * Moves dynamic bodies under gravity and works out which pairs began to touch during a step. Each
 * body becomes a straight path between two centres, and each pair's paths are reduced to the
 * fraction of the step, 0 to 1, in which their boxes meet. That span decides whether a contact is
 * reported, in what order, and whether the pair is remembered for the next step. Nodes passed in
 * must have a body.
 */
#include "engine/physics.h"

#include <algorithm>

namespace engine {
namespace {

// A body's way through one step, in the world.
struct Sweep {
    Vec2 from;
    Vec2 to;
    Vec2 half;
    const Body* body;
};

// Overwrites `sweptFrom`, so a second call in the same step would give a path of no length, as a
// body's first sweep has. The x axis's length scales both directions, and rotation is not applied
// to the box.
Sweep sweepOf(Node& node) {
    Body& body = *node.body;
    const Transform toWorld = node.toWorld();
    const Vec2 centre = toWorld.apply(node.size.centre());
    const Sweep sweep{body.sweptFrom.value_or(centre), centre, body.size.centre() * toWorld.xAxis.length(),
                      &body};
    body.sweptFrom = centre;
    return sweep;
}

// The fractions of a step during which something holds; none when `enter` is past `leave`.
struct Span {
    float enter = 0;
    float leave = 1;
};

// Narrows the span to while a distance that goes from `from` to `to` is within `reach`.
Span whileWithin(Span span, float from, float to, float reach) {
    // From 10 to -10 with reach 5, the fractions are 0.75 and 0.25, so the span is 0.25 to 0.75.
    if (reach < 0) return {1, 0};
    // Without relative movement the division below would be by zero.
    if (from == to) return std::abs(from) <= reach ? span : Span{1, 0};
    const float one = (-reach - from) / (to - from);
    const float other = (reach - from) / (to - from);
    return {std::max(span.enter, std::min(one, other)), std::min(span.leave, std::max(one, other))};
}

Span whileWithin(const Sweep& a, const Sweep& b, Vec2 reach) {
    const Vec2 from = a.from - b.from;
    const Vec2 to = a.to - b.to;
    return whileWithin(whileWithin({}, from.x, to.x, reach.x), from.y, to.y, reach.y);
}

Span whileTouching(const Sweep& a, const Sweep& b) {
    if (b.body->shape == Body::Shape::EdgeBox && a.body->shape == Body::Shape::Box)
        return whileTouching(b, a);
    Span span = whileWithin(a, b, a.half + b.half);
    if (a.body->shape == Body::Shape::Box) return span;

    // The other body touches nothing while it fits wholly inside the border. With half sizes 100
    // and 10 and border 2 the reach is 88, so going from 0 to 100 it touches from 0.88 on.
    const Span inHollow = whileWithin(a, b, a.half - b.half - Vec2{a.body->border, a.body->border});
    if (inHollow.enter > inHollow.leave) return span;
    if (inHollow.enter == 0 && inHollow.leave == 1) return {1, 0};
    if (inHollow.enter == 0) span.enter = inHollow.leave;
    if (inHollow.leave == 1) span.leave = inHollow.enter;
    return span;
}

}  // namespace

bool Contact::between(uint32_t one, uint32_t other) const {
    const uint32_t a = first->body ? first->body->collisionBitmask : 0;
    const uint32_t b = second->body ? second->body->collisionBitmask : 0;
    return (a == one && b == other) || (a == other && b == one);
}

void PhysicsWorld::move(std::span<const Ref<Node>> nodes, double seconds) const {
    const auto step = static_cast<float>(seconds);
    for (const Ref<Node>& node : nodes) {
        Body& body = *node->body;
        if (!body.dynamic) continue;
        // Uses the velocity from before the step, so it must come before the velocity changes.
        node->position += body.velocity * step + gravity * (step * step / 2);
        body.velocity += gravity * step;
    }
}

bool PhysicsWorld::wasTouching(const Contact& pair) const {
    return std::ranges::any_of(touching, [&](const Contact& old) {
        return std::minmax(old.first, old.second) == std::minmax(pair.first, pair.second);
    });
}

void PhysicsWorld::reportContacts(std::span<const Ref<Node>> nodes) {
    std::vector<Sweep> sweeps;
    for (const Ref<Node>& node : nodes) sweeps.push_back(sweepOf(*node));

    std::vector<Contact> stillTouching;
    std::vector<std::pair<float, Contact>> begun;
    for (size_t a = 0; a < nodes.size(); ++a) {
        for (size_t b = a + 1; b < nodes.size(); ++b) {
            if ((sweeps[a].body->contactTestBitmask & sweeps[b].body->contactTestBitmask) == 0) continue;
            const Span span = whileTouching(sweeps[a], sweeps[b]);
            if (span.enter > span.leave) continue;
            const Contact pair{nodes[a], nodes[b]};
            if (!wasTouching(pair)) begun.emplace_back(span.enter, pair);
            // A pair that parted within the step is left out, so it can begin again in the next.
            if (span.leave == 1) stillTouching.push_back(pair);
        }
    }
    // Only now, as `wasTouching` above needs the previous step's pairs.
    touching = std::move(stillTouching);

    std::ranges::stable_sort(begun, {}, &std::pair<float, Contact>::first);
    for (const auto& [time, pair] : begun) {
        // An earlier contact's handler may have taken one of them out of the scene.
        if (onContactBegin && &pair.first->root() == &pair.second->root()) onContactBegin(pair);
    }
}

}  // namespace engine
