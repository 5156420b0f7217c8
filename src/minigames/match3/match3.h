#pragma once

#include <optional>

#include "minigames/match3/candy_board.h"
#include "minigames/mini_game_screen.h"

namespace mivu {

// The player swaps neighbouring candies to line up three or more. A swap that lines up nothing is turned
// back.
class Match3 : public MiniGameScreen {
public:
    static engine::Ref<engine::Scene> createScene();
    Match3();

    void init() override;
    void update(float seconds) override;
    bool onTouchBegan(engine::Vec2 point) override;
    void onTouchMoved(engine::Vec2 point) override { swipe.move(point); }
    void onTouchEnded(engine::Vec2 point) override;
    void onTouchCancelled(engine::Vec2 point) override { onTouchEnded(point); }

private:
    void StartGame();
    void GetActiveSquare();
    void MoveActiveSquare(std::optional<Direction> direction);
    void FixPositions();
    // The pass that keeps the board going: it clears lines, turns back a vain swap, and refills.
    void RemoveSquares();
    void AddSquares();
    void MoveBack() { inputMayResume = true; }

    void addSquare(Cell cell, Cell shownAt);
    void swapSquares(CellMove move);
    void glideHome(Cell cell, double seconds);

    CandyBoard board;
    Grid<engine::Ref<engine::Node>, CandyBoard::kSide> squareSprites;
    SwipeReader swipe;
    std::optional<Direction> swipeDirection;  // read during a touch, and carried out when that finger lifts
    Cell activeSquare;
    std::optional<CellMove> uncheckedSwap;
    bool touchAvailable = true;
    bool inputMayResume = true;  // false while a swap is being turned back
};

}  // namespace mivu
