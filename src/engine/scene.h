#pragma once

#include "engine/node.h"
#include "engine/physics.h"

namespace engine {

// The root of what is on the screen.
class Scene : public Node {
public:
    PhysicsWorld physics;

    // For the engine: one frame.
    void step(double seconds);
    // One frame of a scene that is fading out: things go on moving, but nothing more happens.
    void coast(double seconds);
    void notifyAll(void (Node::*event)());
    // When one of its layers is.
    bool isWaitedThrough() const;

private:
    void advanceTicking(void (Node::*advance)(double), double seconds);
    std::span<const Ref<Node>> bodies();

    std::vector<Ref<Node>> gathered;
};

// One screen of the game.
class Layer : public Node {
public:
    // Builds the screen. The layer is already in its scene, which is not yet running.
    virtual void init() = 0;
    // A screen that the player only waits through, such as a loading bar, takes no touch, and what the
    // player is to be told waits for the next screen.
    virtual bool isWaitedThrough() const { return false; }

protected:
    PhysicsWorld& physics() const { return static_cast<Scene*>(parent())->physics; }
};

// A new scene that holds one initialised layer.
template <class T, class... Arguments>
Ref<Scene> makeScene(Arguments&&... arguments) {
    auto scene = std::make_shared<Scene>();
    const Ref<Layer> layer = scene->addChild(std::make_shared<T>(std::forward<Arguments>(arguments)...));
    layer->init();
    return scene;
}

}  // namespace engine
