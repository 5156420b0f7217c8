#include "minigames/game_screens.h"

#include "minigames/clean_up/clean_up.h"
#include "minigames/color_squares/color_squares.h"
#include "minigames/falling_blocks/falling_blocks.h"
#include "minigames/match3/match3.h"
#include "minigames/memory_cards/memory_cards.h"
#include "minigames/numbers/numbers.h"
#include "minigames/slide_puzzle/slide_puzzle.h"

namespace mivu {
namespace {

struct GameScreen {
    MiniGame game;
    engine::Ref<engine::Scene> (*createScene)();
};

constexpr GameScreen kGameScreens[] = {
    {MiniGame::MemoryCards, MemoryCards::createScene},
    {MiniGame::Numbers, Numbers::createScene},
    {MiniGame::FallingBlocks, FallingBlocks::createScene},
    {MiniGame::CandyMatch, Match3::createScene},
    {MiniGame::ColorTap, ColorSquares::createScene},
    {MiniGame::SlidePuzzle, SlidePuzzle::createScene},
    {MiniGame::CleanUp, CleanUp::createScene},
};

}  // namespace

engine::Ref<engine::Scene> createGameScene(MiniGame game) {
    const auto screen = std::ranges::find(kGameScreens, game, &GameScreen::game);
    return screen == std::end(kGameScreens) ? nullptr : screen->createScene();
}

}  // namespace mivu
