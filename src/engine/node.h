#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/body.h"
#include "engine/geometry.h"
#include "engine/timers.h"

namespace engine {

class Action;
struct Painter;

template <class T>
using Ref = std::shared_ptr<T>;

// One element of the scene graph. Actions, timers and updates run only while it is in the running scene.
class Node : public std::enable_shared_from_this<Node> {
public:
    static Ref<Node> create() { return std::make_shared<Node>(); }

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    Vec2 position;  // of the anchor, from the lower-left corner of the parent's content
    Vec2 anchor;    // in fractions of the size
    Size size;      // of the content, before scaling
    float scale = 1;
    float rotation = 0;  // degrees, clockwise
    float opacity = 1;   // 0 to 1; children have their own
    bool visible = true;
    std::optional<Body> body;

    // The tree.

    // Children of negative z draw before this node, the others after, equal z in order of adding.
    // A null child is ignored; one that has a parent is moved. Returns the child.
    template <class T>
    Ref<T> addChild(Ref<T> child, int z) {
        if (child) adopt(child, z);
        return child;
    }
    // At the z it already has, which is 0 for a new node.
    template <class T>
    Ref<T> addChild(Ref<T> child) {
        return addChild(child, child ? child->z() : 0);
    }
    template <class T>
    Ref<T> addChildAt(Ref<T> child, Vec2 at, int z = 0) {
        if (child) child->position = at;
        return addChild(child, z);
    }
    // Does nothing for null, or for a node that is not a child of this one.
    void removeChild(const Ref<Node>& child);
    void removeFromParent();
    void removeAllChildren();

    Node* parent() const { return parentNode; }
    const Node& root() const { return parentNode ? parentNode->root() : *this; }
    // In drawing order.
    std::span<const Ref<Node>> children() const { return childNodes; }
    int z() const { return zOrder; }
    void setZ(int z);

    // Coordinates. The world is the scene's space, in which touches arrive.

    Transform toParent() const;
    Transform toWorld() const { return parentNode ? parentNode->toWorld() * toParent() : toParent(); }
    // The upright box around the scaled and turned content, in the parent's space and in the world's.
    Rect boundingBox() const { return toParent().apply(Rect{{}, size}); }
    Rect worldBox() const { return toWorld().apply(Rect{{}, size}); }
    // The part of it that shows within the ancestors that clip what they hold.
    Rect shownBox() const;
    bool containsWorldPoint(Vec2 point) const {
        return Rect{{}, size}.contains(toWorld().inverse().apply(point));
    }

    // Time. Within a frame all actions run first, then all updates, then all timed steps, then contacts.

    void runAction(Ref<Action> action);
    void stopAllActions();

    // Switches the call of `update` in every frame.
    void scheduleUpdate() { updates = true; }
    void unscheduleUpdate() { updates = false; }
    virtual void update(float /*seconds*/) {}

    // Calls a member function every so many seconds, first one interval from now. Scheduling a running step
    // again changes only its interval, and keeps the time gone by.
    template <class T>
    void schedule(void (T::*step)(), double interval) {
        addStep(step, interval, true);
    }
    // Scheduling a pending one-shot again changes nothing.
    template <class T>
    void scheduleOnce(void (T::*step)(), double delay) {
        addStep(step, delay, false);
    }
    template <class T>
    void unschedule(void (T::*step)()) {
        timers.remove(std::bit_cast<Timers::Key>(step));
    }
    // The same for steps that need no name: every call adds one more.
    void every(double interval, std::function<void()> step) {
        timers.add({}, interval, true, std::move(step));
    }
    void after(double delay, std::function<void()> step) { timers.add({}, delay, false, std::move(step)); }
    // Stops every timed step, and the update.
    void unscheduleAll();

    // Touch. The topmost visible node that answers true gets the rest of the touch, and nobody else sees it.

    virtual bool onTouchBegan(Vec2 /*point*/) { return false; }
    virtual void onTouchMoved(Vec2 /*point*/) {}
    virtual void onTouchEnded(Vec2 /*point*/) {}
    virtual void onTouchCancelled(Vec2 /*point*/) {}
    // Asked of the taker's ancestors: true cancels the taker's touch and begins it here.
    virtual bool interceptsTouch(Vec2 /*start*/, Vec2 /*point*/) { return false; }
    // The mouse wheel, in notches away from the user. True when it was used.
    virtual bool onWheel(Vec2 /*point*/, float /*notches*/) { return false; }

    // The game is about to go to the background and be saved.
    virtual void onBackground() {}
    // The game is back from the background, and its state may have changed meanwhile.
    virtual void onForeground() {}

    // For the engine.

    bool isTicking() const { return updates || body || !actions.empty() || !timers.empty(); }
    void advanceActions(double seconds);
    void advanceUpdate(double seconds);
    void advanceTimers(double seconds) { timers.advance(seconds); }
    void paint(Painter painter) const;
    // Appends the visible nodes from here down, in drawing order; with a point, not those clipped away there.
    void gatherVisible(std::vector<Ref<Node>>& found, std::optional<Vec2> point = {});

protected:
    // Draws the content, from (0, 0) to `size`.
    virtual void draw(const Painter& /*painter*/) const {}

    bool clipsChildren = false;  // drawing and touches both
    float drawnScale = 1;        // about the centre, for the eye only

private:
    template <class T>
    void addStep(void (T::*step)(), double seconds, bool repeats) {
        T* owner = static_cast<T*>(this);
        timers.add(std::bit_cast<Timers::Key>(step), seconds, repeats, [owner, step] { (owner->*step)(); });
    }
    void adopt(Ref<Node> child, int z);

    Node* parentNode = nullptr;
    std::vector<Ref<Node>> childNodes;
    int zOrder = 0;
    bool updates = false;
    std::vector<Ref<Action>> actions;  // null where one has ended during this frame
    Timers timers;
};

// Takes a node off its parent and forgets it. Does nothing for null.
template <class T>
void discard(Ref<T>& node) {
    if (node) node->removeFromParent();
    node = nullptr;
}

}  // namespace engine
