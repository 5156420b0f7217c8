#pragma once

#include "catalogue/mini_games.h"
#include "engine/scene.h"
#include "home/common/user_interface.h"

namespace mivu {

// The list of mini-games. It also shows the last game's result, and pays the bonuses for full sets of medals.
class GameSelection : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene();

    void init() override;
    void update(float seconds) override;

private:
    void addGameList();
    void startGame(MiniGame game);
    void showTutorial(MiniGame game);
    void GameEnded();

    UserInterface bar;
    // Each is null while it is closed.
    engine::Ref<engine::Node> tutorialPopup;
    engine::Ref<engine::Node> resultPopup;
};

}  // namespace mivu
