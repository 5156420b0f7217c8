#pragma once

#include "engine/node.h"

// What stands behind a mini-game. All of it is added at negative z.
namespace mivu {

// The player's own garden.
void addGarden(engine::Node& screen);

// The children wave from the lawn, side by side.
void addChildrenOnLawn(engine::Node& screen);

// The children wave at full size from behind a board in the middle: the first below it, the second above.
void addChildrenBehindBoard(engine::Node& screen);

// One of the children, drawn by lot, in its present pose and not yet added anywhere. Never null.
engine::Ref<engine::Node> buildPlayingChild(float scale);

}  // namespace mivu
