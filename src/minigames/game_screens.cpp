/*
 * Maps each mini-game to the scene class that plays it, so that callers need just the enum and not
 * the headers of the games. Each call asks the class for a scene through its createScene().
 */
#include "minigames/game_screens.h"

#include "minigames/clean_up/clean_up.h"
#include "minigames/color_squares/color_squares.h"
#include "minigames/evade/evade_game_scene.h"
#include "minigames/falling_blocks/falling_blocks.h"
#include "minigames/match3/match3.h"
#include "minigames/memory_cards/memory_cards.h"
#include "minigames/numbers/numbers.h"
#include "minigames/pursuers/box_collect.h"
#include "minigames/sky/sky_flight.h"
#include "minigames/slice/cut_cut_cut.h"
#include "minigames/slide_puzzle/slide_puzzle.h"

namespace mivu {

engine::Ref<engine::Scene> createGameScene(MiniGame game) {
    switch (game) {
        case MiniGame::Slice: return CutCutCut::createScene();
        case MiniGame::MemoryCards: return MemoryCards::createScene();
        case MiniGame::Numbers: return Numbers::createScene();
        case MiniGame::FallingBlocks: return FallingBlocks::createScene();
        // Some enum names differ from the class they open, as here and for ColorTap and Pursuers.
        case MiniGame::CandyMatch: return Match3::createScene();
        case MiniGame::ColorTap: return ColorSquares::createScene();
        case MiniGame::SlidePuzzle: return SlidePuzzle::createScene();
        case MiniGame::Sky: return SkyFlight::createScene();
        case MiniGame::Evade: return EvadeGameScene::createScene();
        case MiniGame::Pursuers: return BoxCollect::createScene();
        case MiniGame::CleanUp: return CleanUp::createScene();
    }
    // Reached when the value matches no case. As there is no default, a compiler can warn about an
    // enumerator that was left out.
    return nullptr;
}

}  // namespace mivu
