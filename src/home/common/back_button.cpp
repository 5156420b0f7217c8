/*
 * Creates the Back button, puts it at the requested spot of the visible area and then moves it
 * right by whatever the left edge would cut off. That correction needs the final anchor and
 * position, so it comes after the placing.
 */
#include "home/common/back_button.h"

#include <algorithm>

#include "engine/services.h"

namespace mivu {
namespace {

using namespace engine;

constexpr float kRoomButtonHeight = 96;

void place(Button& button, BackSpot spot, const Rect& view) {
    const auto [width, height] = button.size;
    const float leftX = view.size.width / 10 + width / 2;
    switch (spot) {
        // Half the room buttons' height, 48, whatever this button's own height is, so that their
        // centres are level.
        case BackSpot::BottomRow: button.position = {leftX, view.bottom() + kRoomButtonHeight / 2}; break;
        case BackSpot::BottomLeft: button.position = {leftX, view.bottom() + height / 2}; break;
        case BackSpot::Bottom:
            button.anchor = {0.4, 0.5};
            // For a button 100 wide, the point at 0.4 of its width lies 600 from the right edge,
            // so it spans 640 to 540 from there.
            button.position = {view.right() - 6 * width, view.bottom() + height / 2};
            break;
        case BackSpot::TopRight:
        case BackSpot::BelowTopRight:
            button.anchor = {1, 1};
            button.position = view.at({1, 1}) - Vec2{40, spot == BackSpot::TopRight ? 40 : 120};
            break;
    }
}

}  // namespace

Ref<Button> makeBackButton(BackSpot spot) {
    const Rect view = visibleArea();
    auto button = Button::create("UI/Main/Back_Button.png");
    place(*button, spot, view);
    // Every spot is measured from the visible top, bottom or right, so only the left edge can cut it off.
    button->position.x += std::max(0.0F, view.left() - button->boundingBox().left());
    return button;
}

}  // namespace mivu
