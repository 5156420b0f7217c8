#pragma once

#include <vector>

#include "engine/motion_streak.h"
#include "minigames/mini_game_screen.h"
#include "minigames/slice/fruit_store.h"

namespace mivu {

// Fruit is thrown up in waves and cut by swiping. A storm cloud (the bomb) among it costs points.
class CutCutCut : public MiniGameScreen {
public:
    static engine::Ref<engine::Scene> createScene();
    CutCutCut() : MiniGameScreen(MiniGame::Slice) {}

    void init() override;
    void update(float seconds) override;
    bool onTouchBegan(engine::Vec2 point) override;
    void onTouchMoved(engine::Vec2 point) override;
    void onTouchEnded(engine::Vec2 point) override { motionStreak->moveTo(point); }

private:
    struct st_FruitSprite {
        engine::Ref<engine::Node> sprite;
        const st_FruitInfo* kind;
    };

    void throwAll();
    void throwFruit();
    void countAndClean();
    void comboCheck();

    void cut(const st_FruitSprite& piece, engine::Vec2 finger);
    void splitFruit(const st_FruitSprite& fruit, engine::Vec2 finger);
    void burstBomb(const st_FruitSprite& bomb);
    engine::Ref<engine::Node> addPiece(const std::string& frame, engine::Vec2 at);

    std::vector<st_FruitSprite> fruitSprites;  // those that can still be cut, in the order thrown
    int comboCount = 0;
    int lastThrowCount = 0;
    engine::Vec2 previousTouch;
    engine::Ref<engine::MotionStreak> motionStreak;
};

}  // namespace mivu
