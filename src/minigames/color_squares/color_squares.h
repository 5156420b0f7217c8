#pragma once

#include "minigames/color_squares/square_board.h"
#include "minigames/mini_game_screen.h"
#include "minigames/tap_reader.h"

namespace mivu {

// A tap turns a square to the board's other colour. A board of one colour scores, and the next appears.
class ColorSquares : public MiniGameScreen {
public:
    static engine::Ref<engine::Scene> createScene();
    ColorSquares();

    void init() override;
    void update(float seconds) override;
    bool onTouchBegan(engine::Vec2 point) override;
    void onTouchEnded(engine::Vec2 /*point*/) override { tap.end(); }
    void onTouchCancelled(engine::Vec2 /*point*/) override { tap.end(); }

private:
    void DrawSquares();
    void ChangeColor(size_t square);

    SquareBoard board;
    std::vector<engine::Ref<engine::Sprite>> squares;
    TapReader tap;
};

}  // namespace mivu
