#pragma once

#include "minigames/memory_cards/card_table.h"
#include "minigames/mini_game_screen.h"
#include "minigames/tap_reader.h"

namespace mivu {

// The cards are shown for a moment and turned over; the player finds the pairs again.
// Taps are read in `update`, which is switched off whenever the player has to wait.
class MemoryCards : public MiniGameScreen {
public:
    static engine::Ref<engine::Scene> createScene();
    MemoryCards();

    void init() override;
    void update(float seconds) override;
    bool onTouchBegan(engine::Vec2 point) override;
    void onTouchEnded(engine::Vec2 /*point*/) override { tap.end(); }
    void onTouchCancelled(engine::Vec2 /*point*/) override { tap.end(); }

private:
    // Lays the dealt cards out, face up.
    void setMode();
    // Turns the cards in play face down.
    void fade();
    // Turns one face up.
    void unfade(size_t card);
    // Deals the next board.
    void cycle();
    void scUpdate() { scheduleUpdate(); }

    CardTable table;
    std::vector<engine::Ref<engine::Sprite>> cardFaces;
    std::vector<engine::Ref<engine::Sprite>> cardBacks;
    TapReader tap;
};

}  // namespace mivu
