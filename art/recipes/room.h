#pragma once

#include "baker/bakery.h"
#include "catalogue/scenery.h"

namespace art {

// A whole room as the game shows it, from furnishings that have been ordered already.
Svg drawRoom(const Bakery& bakery, mivu::Room room, const mivu::Household& household);

}  // namespace art
