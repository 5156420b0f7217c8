/*
 * Plays the chase game by touch: a bot collects toys up to a wanted score, then the test lets the
 * child be caught or parks it until time runs out. After the bot has run, moveTo goes on dragging
 * the child without a new press. The last test needs no bot and checks which touches take hold of
 * the child.
 */
#include <gmock/gmock.h>

#include "arcade.h"
#include "harness/players.h"
#include "minigames/menu/game_selection.h"

namespace mivu {
namespace {

using engine::Vec2;
using harness::Arcade;
using harness::tagged;

constexpr Vec2 kCentre{384, 568};

// Also stops when the round ends early, so callers check the score or the payout afterwards.
void collectUntil(Arcade& arcade, int score) {
    harness::ToyCollector collector(arcade);
    while (arcade.playing() && arcade.score() < score) collector.move();
}

TEST(Pursuers, ABotWinsBronzeOnEveryScreenAndIsPaidWhenItIsCaught) {
    for (const engine::Size screen : harness::kScreens) {
        SCOPED_TRACE(screen.width / screen.height);
        Arcade arcade({.screen = screen}, 2);
        arcade.start(MiniGame::Pursuers);
        collectUntil(arcade, 26);
        arcade.step();
        EXPECT_EQ(arcade.findAll("Enemy.png").size(), 2U);
        collectUntil(arcade, 101);
        // Reaching exactly 103 takes a step of 3 from 100.
        ASSERT_TRUE(arcade.showsText("103"))
            << "among five pursuers a toy is worth 3; got " << arcade.score();

        arcade.moveTo(arcade.findAll("Enemy.png").front()->position);
        arcade.step();
        arcade.waitFor<GameSelection>(0.6);  // too soon for the loading screen
        arcade.expectPayout({.earnings = 206, .energyCost = 5, .moodGain = 8, .best = 103, .medals = 1});
    }
}

TEST(Pursuers, TheClockEndsARoundSpentOutOfReach) {
    Arcade arcade;
    arcade.start(MiniGame::Pursuers);
    const double start = arcade.clock.seconds;
    collectUntil(arcade, 2);
    // At the left edge the pursuers do not catch the child, so the clock alone ends the round.
    arcade.moveTo({0, 500}, 10);
    arcade.waitUntil([&] { return !arcade.playing(); }, 185);
    EXPECT_NEAR(arcade.clock.seconds - start, 181, 0.1);
    arcade.expectPayout({.earnings = 4, .energyCost = 5, .best = 2});
}

TEST(Pursuers, OnlyATouchNearTheChildDragsIt) {
    Arcade arcade;
    arcade.start(MiniGame::Pursuers);
    const auto child = tagged(arcade, kPlayerTag);
    // Sideways 151 is too far and downwards 251 is. The corner at 150 and 250 below still takes
    // hold although it is about 292 away, so the reach is a box and not a circle.
    arcade.drag(kCentre + Vec2{151, 0}, kCentre + Vec2{20, 0});
    arcade.drag(kCentre + Vec2{0, -251}, kCentre + Vec2{20, 0});
    EXPECT_EQ(child->position, kCentre);

    arcade.press(kCentre + Vec2{150, -250});
    arcade.moveTo({700, 200});
    // The move beyond the edge is ignored as a whole: the child stays at 700 and does not slide to
    // the border.
    arcade.moveTo({800, 200});
    EXPECT_EQ(child->position, Vec2(700, 200)) << "it stays on the screen";

    arcade.cancelTouch();
    arcade.drag({690, 210}, {600, 300});
    EXPECT_EQ(child->position, Vec2(600, 300)) << "a cancelled touch does not spoil the next";
}

}  // namespace
}  // namespace mivu
