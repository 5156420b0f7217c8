#pragma once

#include "engine/button.h"

namespace mivu {

// Where the screens have their Back button.
enum class BackSpot {
    BottomRow,      // at the left, level with the room buttons: the in-room bar's own
    BottomLeft,     // wardrobe, interior editor, quests
    Bottom,         // six of its widths from the right edge: colour shop, wheels, board games
    TopRight,       // games that are played at the bottom of the screen
    BelowTopRight,  // the same, 80 units lower
};

// A Back button in its place, and wholly inside the visible area however narrow the screen is, for it is the
// only way out. The caller adds it to its layer and gives it a handler.
engine::Ref<engine::Button> makeBackButton(BackSpot spot);

}  // namespace mivu
