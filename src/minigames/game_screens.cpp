#include "minigames/game_screens.h"

#include "minigames/clean_up/clean_up.h"

namespace mivu {
namespace {

struct GameScreen {
    MiniGame game;
    engine::Ref<engine::Scene> (*createScene)();
};

constexpr GameScreen kGameScreens[] = {
    {MiniGame::CleanUp, CleanUp::createScene},
};

}  // namespace

engine::Ref<engine::Scene> createGameScene(MiniGame game) {
    const auto screen = std::ranges::find(kGameScreens, game, &GameScreen::game);
    return screen == std::end(kGameScreens) ? nullptr : screen->createScene();
}

}  // namespace mivu
