/*
 * Queues one finger's events and hands them to nodes when deliver() is called. A press looks for a
 * single taker, which then gets the moves and the release, unless the touch is cancelled or an
 * ancestor intercepts it. The press point is kept beside the latest one, because an interceptor
 * judges the distance between them and begins its touch from the first.
 */
#include "engine/touch_dispatcher.h"

#include <utility>

namespace engine {
namespace {

template <class Offer>
Ref<Node> topmostTaker(Node& root, Vec2 point, Offer offer) {
    std::vector<Ref<Node>> candidates;
    root.gatherVisible(candidates, point);
    // The node gathered last is offered the event first, and the first to accept ends the search.
    for (auto node = candidates.rbegin(); node != candidates.rend(); ++node) {
        if (offer(**node)) return *node;
    }
    return nullptr;
}

}  // namespace

void TouchDispatcher::cancel() {
    queue.clear();
    cancelTaker();
}

void TouchDispatcher::cancelTaker() {
    // The taker is emptied before the call, so a handler that cancels again finds nothing to
    // cancel.
    if (taker) std::exchange(taker, nullptr)->onTouchCancelled(last);
}

Ref<Node> TouchDispatcher::interceptorOf(const Node& node, Vec2 point) const {
    // Asks from the nearest ancestor outwards; the node itself is not asked.
    for (Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (ancestor->interceptsTouch(start, point)) return ancestor->shared_from_this();
    }
    return nullptr;
}

void TouchDispatcher::begin(Node& root, Vec2 point) {
    cancelTaker();
    keyboard.detachUnlessAt(point);
    start = last = point;
    taker = topmostTaker(root, point,
                         [&](Node& node) { return !interceptorOf(node, point) && node.onTouchBegan(point); });
}

void TouchDispatcher::deliver(Node& root) {
    bool unseen = false;  // something has happened that no update has had a look at
    // When press, move and release wait together, the first two go out now and the release stays
    // at the front for the next call.
    while (!queue.empty()) {
        const Event event = queue.front();
        // Screens poll a flag in their update, so a tap that fits inside one frame is spread over two.
        if (event.phase == Phase::Release && unseen) return;
        queue.pop_front();
        // A taker that belongs to another tree, such as a screen that was replaced, must not get
        // this touch's later events.
        if (taker && &taker->root() != &root) cancelTaker();

        switch (event.phase) {
            case Phase::Press:
                begin(root, event.point);
                unseen = true;
                break;
            case Phase::Move:
                if (!taker || event.point == last) break;
                last = event.point;
                if (const Ref<Node> interceptor = interceptorOf(*taker, last)) {
                    cancelTaker();
                    // If the interceptor refuses, the touch has no taker until the next press.
                    if (interceptor->onTouchBegan(start)) taker = interceptor;
                }
                // The local reference keeps the node alive should its handler cancel the touch.
                if (const Ref<Node> node = taker) node->onTouchMoved(last);
                unseen = true;
                break;
            case Phase::Release:
                if (taker) std::exchange(taker, nullptr)->onTouchEnded(event.point);
                return;  // and the lifted finger is seen before the next press
            case Phase::Wheel:
                topmostTaker(root, event.point,
                             [&](Node& node) { return node.onWheel(event.point, event.notches); });
                break;
        }
    }
}

}  // namespace engine
