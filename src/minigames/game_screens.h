#pragma once

#include "catalogue/mini_games.h"
#include "engine/scene.h"

namespace mivu {

// A new round of the game, ready to run.
engine::Ref<engine::Scene> createGameScene(MiniGame game);

}  // namespace mivu
