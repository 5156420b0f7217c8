#pragma once

#include "minigames/contact/obstacle_run.h"
#include "minigames/contact/pace.h"
#include "minigames/swipe.h"

namespace mivu {

// An otter swims up a stream in one of three lanes, and swipes steer it past whatever drifts down.
class EvadeGameScene : public ObstacleRun {
public:
    static engine::Ref<engine::Scene> createScene();
    EvadeGameScene() : ObstacleRun(MiniGame::Evade) {}

    void init() override;
    void update(float seconds) override;
    bool onTouchBegan(engine::Vec2 point) override;
    void onTouchMoved(engine::Vec2 point) override { swipe.move(point); }
    void onTouchEnded(engine::Vec2 /*point*/) override { swipe.end(); }
    void onTouchCancelled(engine::Vec2 /*point*/) override { swipe.end(); }

private:
    void SpawnBlock();
    void IncreaseDifficulty();

    Pace pace{.travelTime = 3.5, .spawnInterval = 4.5};
    int lastBlockShape = -1;
    engine::Ref<engine::Node> hero;
    SwipeReader swipe;
};

}  // namespace mivu
