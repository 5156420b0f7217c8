#pragma once

#include "catalogue/furnishings.h"
#include "engine/geometry.h"

namespace mivu {

// Where the editor has the button of a slot, on the canvas that the scenery is drawn on.
struct SlotButton {
    InteriorSlot slot;
    engine::Vec2 position;
    engine::Vec2 anchor{0.5, 0.5};
};

// Those of all four rooms.
std::span<const SlotButton> slotButtons();

}  // namespace mivu
