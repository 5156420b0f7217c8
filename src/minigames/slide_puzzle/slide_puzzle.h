#pragma once

#include <vector>

#include "minigames/mini_game_screen.h"
#include "minigames/slide_puzzle/puzzle_board.h"

namespace mivu {

// The player picks one of four pictures and slides its pieces into order. There is no clock.
class SlidePuzzle : public MiniGameScreen {
public:
    static engine::Ref<engine::Scene> createScene();
    SlidePuzzle();

    void init() override;
    void update(float seconds) override;
    bool onTouchBegan(engine::Vec2 point) override;
    void onTouchMoved(engine::Vec2 point) override { swipe.move(point); }
    void onTouchEnded(engine::Vec2 /*point*/) override { swipe.end(); }
    void onTouchCancelled(engine::Vec2 /*point*/) override { swipe.end(); }

private:
    void onBack() override;
    void offerPictures();
    void choosePicture(int number);
    void addPiece(int piece, Cell cell);
    void slide(Cell cell, Direction direction);
    void isMovingFalse() { moving = false; }
    void checkWin();

    PuzzleBoard board;
    Grid<engine::Ref<engine::Node>, PuzzleBoard::kSide> tiles;
    std::vector<engine::Ref<engine::Node>> choice;  // the four thumbnails and their tray
    SwipeReader swipe;
    int picture = 0;  // from 1, once chosen
    bool moving = false;
};

}  // namespace mivu
