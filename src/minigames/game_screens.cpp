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
namespace {

struct GameScreen {
    MiniGame game;
    engine::Ref<engine::Scene> (*createScene)();
};

constexpr GameScreen kGameScreens[] = {
    {MiniGame::Slice, CutCutCut::createScene},         {MiniGame::MemoryCards, MemoryCards::createScene},
    {MiniGame::Numbers, Numbers::createScene},         {MiniGame::FallingBlocks, FallingBlocks::createScene},
    {MiniGame::CandyMatch, Match3::createScene},       {MiniGame::ColorTap, ColorSquares::createScene},
    {MiniGame::SlidePuzzle, SlidePuzzle::createScene}, {MiniGame::Sky, SkyFlight::createScene},
    {MiniGame::Evade, EvadeGameScene::createScene},    {MiniGame::Pursuers, BoxCollect::createScene},
    {MiniGame::CleanUp, CleanUp::createScene},
};

}  // namespace

engine::Ref<engine::Scene> createGameScene(MiniGame game) {
    const auto screen = std::ranges::find(kGameScreens, game, &GameScreen::game);
    return screen == std::end(kGameScreens) ? nullptr : screen->createScene();
}

}  // namespace mivu
