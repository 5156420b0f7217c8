#pragma once

#include "engine/node.h"

// What stands behind a mini-game. The garden and the children are added at negative z.
namespace mivu {

// The player's own garden.
void addGarden(engine::Node& screen);

// The children wave from the lawn, side by side.
void addChildrenOnLawn(engine::Node& screen);

// A board in the middle, at z 0. The children wave from behind it at full size: the first below, the second
// above.
void addBoardWithChildren(engine::Node& screen);

// One of the children, drawn by lot, in its present pose and not yet added anywhere. Never null.
engine::Ref<engine::Node> buildPlayingChild(float scale);

}  // namespace mivu
