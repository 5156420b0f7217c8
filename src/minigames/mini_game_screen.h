#pragma once

#include "catalogue/mini_games.h"
#include "engine/label.h"
#include "engine/scene.h"
#include "home/common/back_button.h"
#include "minigames/game_over_payout.h"

namespace mivu {

// Where and how a game shows a number.
struct Readout {
    engine::TextStyle style;
    engine::Vec2 position;
    engine::Vec2 anchor{0.5, 0.5};
    int z = 0;
};

inline constexpr engine::Colour kScoreOrange{255, 125, 0};
inline constexpr engine::Colour kClockGreen{48, 152, 40};

engine::TextStyle readoutStyle(engine::Colour colour);

// The usual places, three quarters up the screen: the score on the left and the clock on the right.
Readout scoreReadout(engine::Colour colour = kScoreOrange, int z = 0);
Readout clockReadout(engine::Colour colour);
// For games without a clock: a large score in the middle, over everything.
Readout loneScoreReadout();

// What every mini-game's screen shares. Its `init` takes the pieces that it wants.
class MiniGameScreen : public engine::Layer {
public:
    int score() const { return points; }

protected:
    // Seeds the random numbers, so that every round is different.
    explicit MiniGameScreen(MiniGame game);

    // A score below zero is shown, and paid, as zero.
    void setScore(int score);
    void addScore(int gain) { setScore(points + gain); }
    void showScore(const Readout& readout = scoreReadout());

    // The clock stays blank until its first tick or showTimeLeft. The tick that shows 0 ends the game.
    void startClock(int seconds, const Readout& readout);
    void showTimeLeft();

    void addBackButton(BackSpot spot);
    virtual void onBack() { gameOver(); }

    // Stops the screen's update and timed steps, freezes the score, and pays. Only the first call counts.
    void gameOver(GameExit exit = GameExit::ThroughLoading);
    bool isOver() const { return over; }

private:
    engine::Ref<engine::Label> addReadout(const Readout& readout);
    void Timer();

    const MiniGame game;
    int points = 0;
    int timeLeft = 0;
    bool over = false;
    engine::Ref<engine::Label> scoreLabel;
    engine::Ref<engine::Label> timeLabel;
};

}  // namespace mivu
