#pragma once

#include <functional>

#include "engine/node.h"

namespace engine {

struct Contact {
    Ref<Node> first;
    Ref<Node> second;

    // Whether this is a pair with these two collision bitmasks, in either order.
    bool between(uint32_t one, uint32_t other) const;
};

// Gravity, and "these two bodies began to touch". Each body is swept from where it was to where it is,
// whoever moved it, so that a thin one is not missed at any speed.
class PhysicsWorld {
public:
    Vec2 gravity;
    // Called in the order in which the contacts happened. It may remove nodes.
    std::function<void(const Contact&)> onContactBegin;

    // For the engine, with the scene's nodes that have bodies.
    void move(std::span<const Ref<Node>> nodes, double seconds) const;
    void reportContacts(std::span<const Ref<Node>> nodes);

private:
    bool wasTouching(const Contact& pair) const;

    std::vector<Contact> touching;
};

}  // namespace engine
