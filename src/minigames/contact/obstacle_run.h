#pragma once

#include "minigames/contact/bodies.h"
#include "minigames/mini_game_screen.h"

namespace mivu {

// A game in which blocks of obstacles cross the screen one at a time. Passing the sensor in a block's gap
// scores; touching an obstacle, or the edge of the screen, ends the game.
class ObstacleRun : public MiniGameScreen {
protected:
    using MiniGameScreen::MiniGameScreen;

    static constexpr int kFieldZ = 100;  // of the player and the blocks

    // The background, the screen's edge, the score and the contacts.
    void setUpField(std::string_view background);

    // An empty block that moves by `way` and is then removed. Its parts are placed as on the screen itself.
    engine::Node& launchBlock(engine::Vec2 way, double travelTime);

private:
    void RemoveBlock() { engine::discard(blockInFlight); }
    void onContactBegin(const engine::Contact& contact);

    engine::Ref<engine::Node> blockInFlight;
};

}  // namespace mivu
