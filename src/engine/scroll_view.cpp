/*
 * Scrolls by moving one inner node within a clipped window. Touches move it directly and add up
 * the finger's way for the frame; `update` turns that into a speed while the finger is down, then
 * lets the list coast and spring back once it is up.
 */
#include "engine/scroll_view.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kDragThreshold = 12;      // a tap may wobble this far
constexpr float kOvershootDrag = 0.4F;    // of the finger's way, beyond an end
constexpr float kVelocityWeight = 0.35F;  // of the newest frame, in the speed of a flick
constexpr float kRestSpeed = 8;
constexpr float kCatchSpeed = 200;  // a touch on a list this fast only stops it
constexpr float kWheelStep = 110;
// Shares lost a second, as exponents.
constexpr float kFriction = 3;
constexpr float kOvershootFriction = 25;
constexpr float kSpring = 12;

}  // namespace

Ref<ScrollView> ScrollView::create(Size window, Size content) {
    return std::make_shared<ScrollView>(window, content);
}

ScrollView::ScrollView(Size window, Size content) : inner(addChild(Node::create())) {
    size = window;
    clipsChildren = true;
    inner->size = content;
    // Needs both sizes set, as the position comes from `range()`: content 900 high in a window of
    // 600 starts at y = -300, its top level with the window's.
    setOffset(0);
    scheduleUpdate();
}

float ScrollView::range() const {
    return std::max(inner->size.height - size.height, 0.0F);
}

// With a range of 300, an offset of 320 gives 20 and one of -15 gives -15.
float ScrollView::overshoot() const {
    return offset() - std::clamp(offset(), 0.0F, range());
}

bool ScrollView::interceptsTouch(Vec2 start, Vec2 point) {
    if (std::abs(velocity) > kCatchSpeed) return true;
    // Merely asking stops a slower list.
    velocity = 0;
    return std::abs(point.y - start.y) > kDragThreshold;
}

bool ScrollView::onTouchBegan(Vec2 point) {
    if (!containsWorldPoint(point)) return false;
    held = true;
    fingerY = point.y;
    velocity = 0;
    draggedThisFrame = 0;
    return true;
}

void ScrollView::onTouchMoved(Vec2 point) {
    const float way = (point.y - fingerY) * (overshoot() == 0 ? 1 : kOvershootDrag);
    fingerY = point.y;
    draggedThisFrame += way;
    setOffset(offset() + way);
}

void ScrollView::onTouchEnded(Vec2 /*point*/) {
    held = false;
}

void ScrollView::onTouchCancelled(Vec2 /*point*/) {
    held = false;
    velocity = 0;
}

bool ScrollView::onWheel(Vec2 point, float notches) {
    if (!containsWorldPoint(point)) return false;
    velocity = 0;
    setOffset(std::clamp(offset() - notches * kWheelStep, 0.0F, range()));
    return true;
}

void ScrollView::update(float seconds) {
    if (held) {
        // From rest, 30 units in 1/60 s is 1800 a second, of which 0.35 gives 630. Frames without
        // movement pull the speed down, so a finger that rests before lifting flicks little.
        velocity = std::lerp(velocity, draggedThisFrame / seconds, kVelocityWeight);
        draggedThisFrame = 0;
        return;
    }
    setOffset(offset() + velocity * seconds);
    const float beyond = overshoot();
    // An exponential makes the loss the same over a given time, however many frames it is cut
    // into.
    velocity *= std::exp(-seconds * (beyond == 0 ? kFriction : kOvershootFriction));
    if (std::abs(velocity) < kRestSpeed) velocity = 0;
    // The spring takes a share of what is left and would never quite arrive, so the last unit is
    // closed at once.
    const float springBack = std::abs(beyond) < 1 ? 1 : 1 - std::exp(-seconds * kSpring);
    setOffset(offset() - beyond * springBack);
}

}  // namespace engine
