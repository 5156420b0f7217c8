#pragma once

#include "catalogue/mini_games.h"

namespace mivu {

// How a finished game gets back to the game menu.
enum class GameExit { ThroughLoading, FadeToMenu, StraightToMenu };

// Books the record, medals, energy and mood, saves, and leaves. The gold and experience are only noted:
// the game menu pays them when it shows the result.
void GameOverPayout(MiniGame game, int score, GameExit exit);

}  // namespace mivu
