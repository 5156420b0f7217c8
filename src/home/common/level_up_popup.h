#pragma once

#include "engine/node.h"

namespace mivu {

inline constexpr int kLevelUpPopupZ = 1500;

// For every frame, after ChildData::LevelUp: saves and opens the pop-up when a level was gained. It blocks
// nothing, and another level opens another pop-up on top of it.
void ShowLevelUp(engine::Node& screen, int z = kLevelUpPopupZ);

}  // namespace mivu
