#pragma once

#include "catalogue/mini_games.h"
#include "harness/game.h"
#include "minigames/mini_game_screen.h"

namespace harness {

inline constexpr engine::Size kScreens[] = {kDesignScreen, kPhoneScreen, kTabletScreen};

// What a first round of a game should come to.
struct Payout {
    int earnings = 0;  // as much gold as experience
    int energyCost = 0;
    int moodGain = 0;
    int best = 0;
    int medals = 0;  // 1 is bronze, 2 bronze and silver, 3 all three
};

// The real game with its game menu open, at a level that no single round can complete.
//
//     Arcade arcade;
//     arcade.start(MiniGame::CleanUp);
//     while (arcade.playing()) arcade.tap(...);
//     arcade.expectPayout({.earnings = 14, .energyCost = 5, .best = 7});
class Arcade : public Game {
public:
    static constexpr int kGold = 500;
    static constexpr int kEnergy = 100;
    static constexpr int kMood = 50;

    explicit Arcade(const Setup& setup = {}, int children = 1);

    // Scrolls to the game's button and taps it.
    void start(mivu::MiniGame game);
    // False from the moment the round ends.
    bool playing() const { return screen<mivu::MiniGameScreen>() != nullptr; }
    // Of the round last started, also after it has ended.
    int score() const { return round->score(); }
    void pressBack() { tap("Back_Button.png"); }

    // Waits for the menu, then checks the result pop-up, the game's trophy case and the save.
    void expectPayout(const Payout& expected) { expectPayout(started, expected); }
    void expectPayout(mivu::MiniGame played, const Payout& expected);

    // The trophy case under a game's button.
    const engine::Node& trophyCase(mivu::MiniGame game) const;
    // The texts and the file names of the pictures directly on a node, in drawing order.
    static std::vector<std::string> contentsOf(const engine::Node& node);

private:
    mivu::MiniGame started{};
    engine::Ref<mivu::MiniGameScreen> round;
};

}  // namespace harness
