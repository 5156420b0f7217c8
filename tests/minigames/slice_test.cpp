/*
 * Plays rounds of the slicing game and checks the score against what was heard and shown, the
 * price of a bomb, and leaving in the very frame a bomb is hit. A bot plays the full round, while
 * the bomb tests pick single pieces through cutNext, which takes the choice of piece as a
 * function.
 */
#include <gmock/gmock.h>

#include <set>

#include "arcade.h"
#include "harness/players.h"

namespace mivu {
namespace {

using engine::Vec2;
using namespace harness;

Flying loneBomb(const Harness& arcade) {
    return withinReach(arcade.findAll("bomb.png"), wholeFruit(arcade));
}

// Waits for a piece with the finger down, and cuts it.
void cutNext(Arcade& arcade, Flying (*pick)(const Harness&)) {
    // The finger goes down in the corner first, so that the move to the piece is a stroke across
    // it. The piece is picked again after the wait, which must have found one, as the result is
    // dereferenced.
    arcade.press(kClearCorner);
    arcade.waitUntil([&] { return pick(arcade) != nullptr; });
    arcade.moveTo(pick(arcade)->position);
    arcade.release();
}

TEST(Slice, ABotScoresForEveryFruitAndComboAndIsPaidWhenTheClockRunsOut) {
    Arcade arcade;
    childData->soundOn = true;
    arcade.start(MiniGame::Slice);
    const double start = arcade.clock.seconds;
    // Holding the nodes themselves counts a banner once, though it is seen in many turns of the
    // loop.
    std::set<Flying> combos;
    FruitSlicer slicer(arcade);
    while (arcade.playing()) {
        slicer.move();
        for (const char* banner : {"Combo2.png", "Combo3.png", "Combo4.png"}) {
            if (const Flying shown = arcade.find(banner)) combos.insert(shown);
        }
    }
    EXPECT_NEAR(arcade.clock.seconds - start, 46, 0.1);
    EXPECT_EQ(arcade.audio.count("AdditionalGames/Slice/throw.mp3"), 21);
    EXPECT_GT(combos.size(), 3U);

    // The expected score is built from outside the game's own count: one point for each splatter
    // heard and one for each combo banner seen.
    const int score =
        arcade.audio.count("AdditionalGames/Slice/splatter.mp3") + static_cast<int>(combos.size());
    ASSERT_GE(score, 50);
    // A score of 57 gives 1 + 1 + 0, two medals.
    const int medals = 1 + (score >= 55) + (score >= 60);
    arcade.expectPayout({.earnings = 2 * score, .moodGain = 2, .best = score, .medals = medals});
}

TEST(Slice, ABombCostsFivePointsButLeavesNoDebt) {
    Arcade arcade;
    arcade.start(MiniGame::Slice);
    cutNext(arcade, loneBomb);
    EXPECT_EQ(arcade.score(), 0);

    while (arcade.score() < 7) cutNext(arcade, safeFruit);
    arcade.wait(1);  // for the last combo
    // At least 7 points are held here, so the loss of 5 shows in full, as 7 to 2, and is not
    // hidden by the floor at zero that the first bomb met.
    const int before = arcade.score();
    cutNext(arcade, loneBomb);
    EXPECT_TRUE(arcade.showsText(std::to_string(before - 5)));
}

TEST(Slice, BackInTheFrameOfABombPaysNothingRatherThanLess) {
    Arcade arcade;
    arcade.start(MiniGame::Slice);
    arcade.press(kClearCorner);
    arcade.waitUntil([&] { return loneBomb(arcade) != nullptr; });

    // One finger cannot be this quick, so the two events go straight to their takers.
    arcade.screen<MiniGameScreen>()->onTouchMoved(loneBomb(arcade)->position);
    // The bomb must have gone off before Back is tapped, or the empty earnings below would prove
    // nothing about it.
    ASSERT_TRUE(arcade.shows("bomb-1.png"));
    std::dynamic_pointer_cast<engine::Button>(arcade.get("Back_Button.png"))->onTap();
    arcade.expectPayout({.moodGain = 2});
}

}  // namespace
}  // namespace mivu
