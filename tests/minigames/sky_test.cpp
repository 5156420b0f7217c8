/*
 * Flies rounds of the sky game with a bot and with bare taps, then checks the difficulty steps
 * without any screen. A flight test starts a round in an Arcade, drives it until playing() turns
 * false and compares what was paid. The difficulty test feeds scores to advance() and reads the
 * fields it leaves behind.
 */
#include <gmock/gmock.h>

#include "arcade.h"
#include "harness/players.h"
#include "minigames/sky/sky_difficulty.h"

namespace mivu {
namespace {

using harness::Arcade;

constexpr engine::Vec2 kThumb = harness::kSkyThumb;

// The ground must never show a hole.
void flyUntil(Arcade& arcade, int score) {
    harness::SkyPilot pilot(arcade);
    const auto ground = arcade.findAll("ground.png");
    while (arcade.playing() && arcade.score() < score) {
        pilot.move();
        // A failed ASSERT returns from this helper alone, so the calling test still goes on to its
        // own checks.
        ASSERT_NEAR(std::abs(ground[0]->position.x - ground[1]->position.x), 768, 1);
    }
}

TEST(Sky, ABotWinsBronzeOnEveryScreenAndIsPaidWhenItLands) {
    for (const engine::Size screen : harness::kScreens) {
        SCOPED_TRACE(screen.width / screen.height);
        Arcade arcade({.screen = screen});
        arcade.start(MiniGame::Sky);
        flyUntil(arcade, 36);
        EXPECT_TRUE(arcade.showsText("36"));
        // Nothing taps once the score is reached, so the ball comes down and ends the round by
        // itself. Each point pays two: 36 points earn 72.
        arcade.waitUntil([&] { return !arcade.playing(); }, 2);
        arcade.expectPayout({.earnings = 72, .energyCost = 5, .moodGain = 3, .best = 36, .medals = 1});
    }
}

TEST(Sky, ATapIsOneHopAndTheTopEdgeEndsTheFlight) {
    Arcade arcade({.screen = harness::kTabletScreen});  // low enough to reach the top before the first pipe
    arcade.start(MiniGame::Sky);
    const auto ball = arcade.get("Ball.png");
    arcade.tap(kThumb);
    // The height is read after the first tap, so the 56 below is what the second tap and 15 steps
    // add.
    const float start = ball->position.y;
    arcade.tap(kThumb);
    arcade.step(15);
    EXPECT_NEAR(ball->position.y - start, 56, 1);

    while (arcade.playing()) arcade.tap(kThumb);
    EXPECT_NEAR(ball->position.y, 1080 - 25, 15);
    arcade.expectPayout({});
}

TEST(SkyDifficulty, RisesByStagesAndThenStopsAtAFloor) {
    const struct {
        int score;
        double travelTime;
        double gapFactor;
        bool pipesBob;
    } expectations[] = {
        {8, 2.8, 3, false},    {10, 2.8, 2.5, false}, {28, 2.4, 2.4, false}, {30, 2.4, 2.3, true},
        {40, 2.25, 2.3, true}, {58, 2.2, 2.3, true},  {62, 2.18, 2.3, true}, {2000, 1.2, 2.3, true},
    };
    SkyDifficulty difficulty;
    int score = 0;
    for (const auto& expected : expectations) {
        SCOPED_TRACE(expected.score);
        // The score carries over from row to row, so the rows must rise. The row for 8 feeds in 0,
        // 2, 4, 6 and 8, and the row for 10 feeds in just 10.
        for (; score <= expected.score; score += 2) difficulty.advance(score);
        EXPECT_NEAR(difficulty.pace.travelTime, expected.travelTime, 1e-6);
        EXPECT_NEAR(difficulty.pace.spawnInterval, expected.travelTime + 0.05, 1e-6);
        EXPECT_EQ(difficulty.gapFactor, expected.gapFactor);
        EXPECT_EQ(difficulty.pipesBob, expected.pipesBob);
    }
}

}  // namespace
}  // namespace mivu
