#pragma once

#include <functional>

#include "catalogue/mini_games.h"
#include "engine/node.h"

// How the game menu shows what has been won. Both need the frames of kTrophySheet, and change no state.
namespace mivu {

// A game's best score and its three medals.
engine::Ref<engine::Node> makeTrophyCase(const MiniGameInfo& game);

// The earnings, record and new medals of the game that has just ended.
engine::Ref<engine::Node> makeResultPopup(std::function<void()> close);

}  // namespace mivu
