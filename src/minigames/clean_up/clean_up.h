#pragma once

#include <array>
#include <optional>

#include "minigames/clean_up/toy_tally.h"
#include "minigames/mini_game_screen.h"

namespace mivu {

// Five toys lie about the bedroom. Each one tapped is picked up, and another is dropped somewhere else.
class CleanUp : public MiniGameScreen {
public:
    static engine::Ref<engine::Scene> createScene();
    CleanUp() : MiniGameScreen(MiniGame::CleanUp) {}

    void init() override;
    void update(float seconds) override;
    bool onTouchBegan(engine::Vec2 point) override;
    void onTouchEnded(engine::Vec2 /*point*/) override { touchPoint.reset(); }
    void onTouchCancelled(engine::Vec2 /*point*/) override { touchPoint.reset(); }

private:
    void dropMissingToys();
    int pickUpToysAt(engine::Vec2 point);

    engine::Ref<engine::Node> child;
    std::array<engine::Ref<engine::Node>, 5> toys;  // null from being picked up until the next frame
    std::optional<engine::Vec2> touchPoint;         // where the finger went down, while it stays down
    ToyTally tally;
};

}  // namespace mivu
