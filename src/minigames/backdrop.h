#pragma once

#include "engine/geometry.h"
#include "engine/node.h"

// What stands behind a mini-game. The garden and the children are added at negative z.
namespace mivu {

// The player's own garden.
void addGarden(engine::Node& screen);

// The children wave from the lawn, side by side.
void addChildrenOnLawn(engine::Node& screen);

// The children in small, waving from beside a board that fills most of the screen: where their feet stand,
// and at which z.
struct SmallChildren {
    engine::Vec2 first;
    engine::Vec2 second;
    float scale;
    int z;
};
void addSmallChildrenAt(engine::Node& screen, const SmallChildren& children);

// A board in the middle, at z 0. The children wave from behind it at full size: the first below, the second
// above.
void addBoardWithChildren(engine::Node& screen);

// One of the children, drawn by lot, in its present pose and not yet added anywhere. Never null.
engine::Ref<engine::Node> buildPlayingChild(float scale);

}  // namespace mivu
