#pragma once

#include "catalogue/mini_games.h"
#include "harness/game.h"

namespace harness {

// How a screen looks by design while nobody touches it.
enum class Motion {
    Still,   // nothing moves, but for a step now and then, at most twice a second: a blink, a clock's second
    Moving,  // something moves all the time: a pulse, a spin, a flight
};

// One screen or pop-up, and the way to it from a game that has just started.
struct Stop {
    std::string name;
    std::function<void(Game&)> visit;
    int swipes = 0;  // of playOn, that bring a mini-game to a lively moment; 0 for any other screen
    Motion motion = Motion::Still;
    std::optional<mivu::MiniGame> miniGame;  // the round that it shows, from its start
};

// Every screen and pop-up. The screenshots, the benchmark and a test all take this tour.
std::vector<Stop> tour();

// Who takes it.
inline constexpr Family kTourists{.children = 2, .gold = 2450, .crystals = 12, .level = 14};

// Puts a garment of every kind on both children, and gives them food.
void dressUp();

// A swipe across the middle of the screen, the nth of a round that keeps any mini-game busy.
void playOn(Game& game, int nth);

}  // namespace harness
