#pragma once

#include "engine/node.h"

namespace mivu {

// Adds, left of the money bar, the button to whichever wheel of fortune the daily spin now allows.
void addWheelButton(engine::Node& room, const engine::Node& moneyBar);

}  // namespace mivu
