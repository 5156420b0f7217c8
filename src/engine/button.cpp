/*
 * Turns a touch into a press and perhaps a tap: its beginning claims it, moves switch the pressed
 * look as the finger leaves or returns, and its end decides whether it was a tap.
 */
#include "engine/button.h"

#include "engine/painter.h"
#include "engine/services.h"

namespace engine {
namespace {

constexpr float kDipScale = 0.94F;

// By value, so that a handler may replace itself.
void run(std::function<void()> handler) {  // NOLINT(performance-unnecessary-value-param)
    // Calling an empty std::function throws, and either handler may be unset.
    if (handler) handler();
}

}  // namespace

Ref<Button> Button::create(std::string_view picture, std::string_view pressedPicture) {
    auto button = std::make_shared<Button>(frameCache().picture(picture));
    if (!pressedPicture.empty()) button->pressedFrame = frameCache().picture(pressedPicture);
    return button;
}

void Button::setPressed(bool down) {
    pressed = down;
    drawnScale = pressed && !pressedFrame ? kDipScale : 1;
}

bool Button::onTouchBegan(Vec2 point) {
    if (!enabled || !containsWorldPoint(point)) return false;
    setPressed(true);
    run(onPress);
    return true;
}

void Button::onTouchMoved(Vec2 point) {
    setPressed(containsWorldPoint(point));
}

void Button::onTouchEnded(Vec2 point) {
    // Comes before the handler, which may remove the button: nothing here uses its members after
    // that.
    setPressed(false);
    if (enabled && containsWorldPoint(point)) run(onTap);
}

void Button::onTouchCancelled(Vec2 /*point*/) {
    setPressed(false);
}

void Button::draw(const Painter& painter) const {
    painter.draw(pressed && pressedFrame ? *pressedFrame : *frame, tint.faded(opacity));
}

}  // namespace engine
