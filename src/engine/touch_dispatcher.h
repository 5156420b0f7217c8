#pragma once

#include <deque>

#include "engine/keyboard.h"
#include "engine/node.h"

namespace engine {

// One finger. Events wait here until the next frame begins.
class TouchDispatcher {
public:
    explicit TouchDispatcher(Keyboard& keyboard) : keyboard(keyboard) {}

    // Points are in design units.
    void press(Vec2 point) { queue.push_back({Phase::Press, point}); }
    void move(Vec2 point) { queue.push_back({Phase::Move, point}); }
    void release(Vec2 point) { queue.push_back({Phase::Release, point}); }
    void wheel(Vec2 point, float notches) { queue.push_back({Phase::Wheel, point, notches}); }
    // Ends the touch now, and forgets what is waiting.
    void cancel();

    // Hands the waiting events to the nodes below `root`.
    void deliver(Node& root);

private:
    enum class Phase { Press, Move, Release, Wheel };
    struct Event {
        Phase phase;
        Vec2 point;
        float notches = 0;
    };

    void begin(Node& root, Vec2 point);
    void cancelTaker();
    Ref<Node> interceptorOf(const Node& node, Vec2 point) const;

    Keyboard& keyboard;
    std::deque<Event> queue;
    Ref<Node> taker;
    Vec2 start;
    Vec2 last;
};

}  // namespace engine
