/*
 * Declares the screen that draws a BlockWell and passes the player's moves to it. Touches that end
 * or are cancelled both release the drop, so the fast fall cannot outlast the finger.
 */
#pragma once

#include "engine/sprite.h"
#include "minigames/falling_blocks/block_well.h"
#include "minigames/mini_game_screen.h"

namespace mivu {

// Pieces fall into a tower, and every row that the player fills is cleared.
class FallingBlocks : public MiniGameScreen {
public:
    static engine::Ref<engine::Scene> createScene();
    explicit FallingBlocks(const BlockWell::Stack& stack = {});

    void init() override;
    bool onTouchBegan(engine::Vec2 point) override;
    void onTouchMoved(engine::Vec2 point) override;
    void onTouchEnded(engine::Vec2 /*point*/) override { holdDrop(false); }
    void onTouchCancelled(engine::Vec2 /*point*/) override { holdDrop(false); }

private:
    void addControl(const char* name, engine::Vec2 at, std::function<void()> move);
    void holdDrop(bool held);
    void moveTile();
    void drawGrid();

    BlockWell well;
    // Covers the 20 shown rows of the stack's 22, so blocks in the two entry rows have no sprite.
    Grid<engine::Ref<engine::Sprite>, BlockWell::kColumns, BlockWell::kShownRows> cellSprites;
    engine::Ref<engine::Sprite> dropButton;
};

}  // namespace mivu
