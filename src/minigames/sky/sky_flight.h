#pragma once

#include <array>

#include "minigames/contact/obstacle_run.h"
#include "minigames/sky/sky_difficulty.h"

namespace mivu {

// Taps keep a little plane (the ball) in the air, and take it between columns of balloons (the pipes).
class SkyFlight : public ObstacleRun {
public:
    static engine::Ref<engine::Scene> createScene();
    SkyFlight() : ObstacleRun(MiniGame::Sky) {}

    void init() override;
    void update(float seconds) override;
    bool onTouchBegan(engine::Vec2 point) override;

private:
    void addGround();
    void scrollGround();
    void SpawnBlock();
    void addPipes(engine::Node& block) const;

    SkyDifficulty difficulty;
    engine::Ref<engine::Node> ball;
    std::array<engine::Ref<engine::Node>, 2> ground;  // the pieces take turns
};

}  // namespace mivu
