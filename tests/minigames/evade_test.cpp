/*
 * Plays the lane-dodging game with harness::Dodger, on several screens and for long enough to
 * reach its top speed. swimUntil runs the dodger up to a score, and the tests then crash on
 * purpose or press Back and check the payout. The last test sends single touches and reads the
 * lane from the hero's position: 128 is left, 384 the middle and 640 right.
 */
#include <gmock/gmock.h>

#include "arcade.h"
#include "harness/players.h"

namespace mivu {
namespace {

using engine::Vec2;
using harness::Arcade;
using harness::wayPast;

constexpr Vec2 kThumb = harness::kEvadeThumb;
constexpr Vec2 kLeft = harness::kEvadeLeft;
constexpr Vec2 kUp = harness::kEvadeUp;

void swimUntil(Arcade& arcade, int score) {
    harness::Dodger dodger(arcade);
    while (arcade.playing() && arcade.score() < score) dodger.move();
}

TEST(Evade, ABotWinsBronzeOnEveryScreenAndIsPaidWhenItCrashes) {
    for (const engine::Size screen : harness::kScreens) {
        SCOPED_TRACE(screen.width / screen.height);
        Arcade arcade({.screen = screen});
        arcade.start(MiniGame::Evade);
        swimUntil(arcade, 42);
        EXPECT_TRUE(arcade.showsText("42"));

        while (arcade.playing()) {
            // Crashes on purpose by steering away from the lane that wayPast() names. If it names
            // none, the middle is taken as free and the hero goes left.
            const bool middleIsFree = wayPast(arcade).value_or(kUp) == kUp;
            arcade.drag(kThumb, kThumb + (middleIsFree ? kLeft : kUp), 1);
        }
        arcade.expectPayout({.earnings = 84, .energyCost = 5, .moodGain = 3, .best = 42, .medals = 1});
    }
}

TEST(Evade, TheSpeedUpStopsAtAPaceThatCanStillBePlayed) {
    Arcade arcade;
    arcade.start(MiniGame::Evade);
    swimUntil(arcade, 100);
    const double start = arcade.clock.seconds;
    swimUntil(arcade, 140);
    // The 40 points from 100 to 140 take 30 seconds, or 1.5 seconds for every two points. A pace
    // that still rose would need less.
    EXPECT_NEAR(arcade.clock.seconds - start, 20 * 1.5, 0.1);
    EXPECT_LE(arcade.findAll("SideBar.png").size(), 1U) << "blocks are cleared away";

    arcade.pressBack();
    arcade.expectPayout({.earnings = 280, .energyCost = 10, .moodGain = 11, .best = 140, .medals = 3});
}

TEST(Evade, ATouchMovesTheHeroOnceAndStraightToItsLane) {
    Arcade arcade;
    childData->soundOn = true;
    arcade.start(MiniGame::Evade);
    const auto hero = arcade.get("Hero.png");
    const auto laneAfter = [&](std::vector<Vec2> offsets) {
        arcade.press(kThumb);
        for (const Vec2 offset : offsets) arcade.moveTo(kThumb + offset);
        arcade.release();
        arcade.step(2);
        return std::lround(hero->position.x);
    };
    // Nine units on either axis are too few to count as a move.
    EXPECT_EQ(laneAfter({{9, 9}}), 384);
    // The second offset moves the hero right, although it goes further up than sideways. After
    // that the same touch is used up, and the long way left does nothing.
    EXPECT_EQ(laneAfter({{9, 0}, {11, 80}, {-200, 0}}), 640);
    // From the right lane to the left in one touch, without a stop in the middle.
    EXPECT_EQ(laneAfter({kLeft}), 128);
    EXPECT_EQ(laneAfter({{0, -11}}), 384);
    EXPECT_EQ(arcade.audio.count("Audio/Evasion.mp3"), 3);
}

}  // namespace
}  // namespace mivu
