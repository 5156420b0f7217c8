/*
 * Runs a frame of the node tree by first listing the wanted descendants and then calling them,
 * with one list, `gathered`, reused by each pass. A step runs actions, updates and timers in that
 * order, then moves bodies and reports their contacts; coasting keeps only actions and movement.
 */
#include "engine/scene.h"

#include <algorithm>

namespace engine {
namespace {

// Handlers change the tree, so they are called from a list, which also keeps their nodes alive.
template <class Test>
void gather(const Node& parent, std::vector<Ref<Node>>& found, Test wanted) {
    for (const Ref<Node>& child : parent.children()) {
        // A parent enters the list before its descendants, and so is called before them.
        if (wanted(*child)) found.push_back(child);
        gather(*child, found, wanted);
    }
}

}  // namespace

void Scene::advanceTicking(void (Node::*advance)(double), double seconds) {
    gathered.clear();
    gather(*this, gathered, [](const Node& node) { return node.isTicking(); });
    for (const Ref<Node>& node : gathered) {
        // An earlier handler in this pass may have taken the node out of the scene; it is then
        // skipped.
        if (&node->root() == this) (*node.*advance)(seconds);
    }
}

// The span views `gathered`, so it holds only until the next pass refills that list.
std::span<const Ref<Node>> Scene::bodies() {
    gathered.clear();
    gather(*this, gathered, [](const Node& node) { return node.body.has_value(); });
    return gathered;
}

void Scene::step(double seconds) {
    advanceTicking(&Node::advanceActions, seconds);
    advanceTicking(&Node::advanceUpdate, seconds);
    advanceTicking(&Node::advanceTimers, seconds);
    const std::span<const Ref<Node>> moving = bodies();
    physics.move(moving, seconds);
    physics.reportContacts(moving);
}

void Scene::coast(double seconds) {
    advanceTicking(&Node::advanceActions, seconds);
    physics.move(bodies(), seconds);
}

void Scene::notifyAll(void (Node::*event)()) {
    gathered.clear();
    gather(*this, gathered, [](const Node&) { return true; });
    for (const Ref<Node>& node : gathered) {
        if (&node->root() == this) (*node.*event)();
    }
}

bool Scene::isWaitedThrough() const {
    return std::ranges::any_of(children(), [](const Ref<Node>& child) {
        const auto* layer = dynamic_cast<const Layer*>(child.get());
        return layer && layer->isWaitedThrough();
    });
}

}  // namespace engine
