#pragma once

#include "catalogue/mini_games.h"

namespace mivu {

// How a finished game gets back to the game menu.
enum class GameExit { ThroughLoading, FadeToMenu, StraightToMenu };

// Pays the gold and experience and books the record, medals, energy and mood, all in one save, and leaves.
// The game menu then shows the result; it pays nothing more.
void GameOverPayout(MiniGame game, int score, GameExit exit);

}  // namespace mivu
