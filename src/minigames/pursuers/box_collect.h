#pragma once

#include <optional>
#include <vector>

#include "minigames/mini_game_screen.h"

namespace mivu {

// The child is dragged about the lawn to pick up toys, while more and more fuzzballs wander over it.
class BoxCollect : public MiniGameScreen {
public:
    static engine::Ref<engine::Scene> createScene();
    BoxCollect() : MiniGameScreen(MiniGame::Pursuers) {}

    void init() override;
    void update(float seconds) override;
    bool onTouchBegan(engine::Vec2 point) override;
    void onTouchMoved(engine::Vec2 point) override;
    void onTouchEnded(engine::Vec2 /*point*/) override { finger.reset(); }
    void onTouchCancelled(engine::Vec2 /*point*/) override { finger.reset(); }

private:
    void followFinger();
    void SpawnEnemy();
    void MoveEnemies();
    void SpawnCoin();
    void onContactBegin(const engine::Contact& contact);
    int coinValue() const;

    engine::Ref<engine::Node> playerSprite;
    engine::Ref<engine::Node> coinSprite;  // the toy; null for a moment after each is picked up
    std::vector<engine::Ref<engine::Node>> enemySprites;
    std::optional<engine::Vec2> finger;  // while a touch holds the child
    bool wasFollowing = false;           // the child was under the finger in the last frame
};

}  // namespace mivu
