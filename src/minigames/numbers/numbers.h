#pragma once

#include "minigames/mini_game_screen.h"
#include "minigames/numbers/card_sprite.h"
#include "minigames/numbers/number_board.h"

namespace mivu {

// A swipe slides all the numbered tiles to one side, and equal ones merge.
class Numbers : public MiniGameScreen {
public:
    static engine::Ref<engine::Scene> createScene();
    // Two new tiles are added to those given.
    explicit Numbers(const NumberBoard::Tiles& tiles = {});

    void init() override;
    bool onTouchBegan(engine::Vec2 point) override;
    void onTouchEnded(engine::Vec2 point) override;

private:
    using Cards = Grid<engine::Ref<CardSprite>, NumberBoard::kSide>;

    void createCardArr();
    void onSwipe(Direction direction);
    void animate(const NumberBoard::Slide& slide);
    void randomCreateCard();
    void checkGameWin();
    void checkGameOver();
    void announceEnd(const char* picture);

    NumberBoard board;
    Cards cards;
    Cards slideCards;  // hidden, but for the moment in which one stands in for a sliding tile
    engine::Ref<engine::Node> banner;
    engine::Vec2 touchStart;
};

}  // namespace mivu
