/*
 * Checks the candy game on two levels: CandyBoard alone, with boards written as rows of digits
 * from the top down, and the running game, played by touch. In the running game the tests wait for
 * a calm board, list its swaps with swapsOn, swipe, and compare the candies shown after a set
 * time. Those waits matter, since a swipe made while candies still move is ignored.
 */
#include <gmock/gmock.h>

#include "arcade.h"
#include "harness/players.h"

namespace mivu {
namespace {

using namespace harness;

TEST(CandyBoard, RunsScoreByLengthAndACrossingCountsInBoth) {
    struct Case {
        std::vector<std::string> before, after;
        int points;
    };
    // The second board has three runs of three for 1 point each. In the last one a row and a
    // column of three share their middle cell: five candies go, yet both runs count, which gives
    // 2.
    const Case cases[] = {
        {{"11211", "34343", "11211", "34343", "12121"}, {"11211", "34343", "11211", "34343", "12121"}, 0},
        {{"11122", "34343", "21112", "34343", "22111"}, {"...22", "34343", "2...2", "34343", "22..."}, 3},
        {{"11112", "34343", "22222", "34343", "12121"}, {"....2", "34343", ".....", "34343", "12121"}, 4},
        {{"23232", "34143", "21112", "34143", "23232"}, {"23232", "34.43", "2...2", "34.43", "23232"}, 2},
    };
    for (const auto& [before, after, points] : cases) {
        engine::Random random;
        CandyBoard board(random, gridOf<Candies>(before));
        EXPECT_EQ(board.clearLines().points, points);
        EXPECT_EQ(contentsOf<Candies>(board), gridOf<Candies>(after)) << before[0];
    }
}

TEST(CandyBoard, GapsRiseOneRowAStepAndAreFilledAtTheTop) {
    engine::Random random;
    // In column 0 the 3 drops into the upper gap while the gap below it stays, because the cell
    // above that one was empty too. In column 2 the 4 drops to the bottom row.
    CandyBoard board(random, gridOf<Candies>({"11111", "22222", "33333", ".4444", ".1.11"}));
    board.refillStep();
    EXPECT_EQ(contentsOf<Candies>(board), gridOf<Candies>({"11111", "22222", ".3333", "34.44", ".1411"}));

    // Starts at 1 for the step already made. Nine fits column 0 closing its gaps one after the
    // other: three rises and a fill for the upper, four rises and a fill for the lower.
    int steps = 1;
    for (; !board.isFull(); ++steps) board.refillStep();
    EXPECT_EQ(steps, 9);
    // Rows count from the bottom, so these two cells hold old candies that sank by two rows, the 3
    // and the 1 of column 0, and not new ones.
    EXPECT_EQ(board.at({0, 0}), Candy::Pink);
    EXPECT_EQ(board.at({0, 2}), Candy::Green);
}

TEST(Match3, ABotScoresWithEverySwapAndIsPaidWhenTheClockRunsOut) {
    Arcade arcade;
    arcade.start(MiniGame::CandyMatch);
    const double start = arcade.clock.seconds;
    CandyMatcher matcher(arcade);
    while (arcade.clock.seconds - start < 50 && arcade.score() < 30) {
        const std::optional<CandyMatcher::Made> made = matcher.swapBest();
        ASSERT_TRUE(made);
        // The bot predicts the points of a swap from the candies shown, so this compares its
        // reckoning with the score the game really adds.
        ASSERT_EQ(made->gained, made->swap.points);
    }
    arcade.waitUntil([&] { return !arcade.playing(); }, 61);
    EXPECT_NEAR(arcade.clock.seconds - start, 61, 0.1);

    const int score = arcade.score();
    EXPECT_GE(score, 20);
    arcade.expectPayout({.earnings = 2 * score, .energyCost = 5, .moodGain = score / 12, .best = score});
}

TEST(Match3, AVainSwapIsTurnedBackAndShortOrOutwardSwipesDoNothing) {
    Arcade arcade({.screen = kPhoneScreen}, 2);
    arcade.start(MiniGame::CandyMatch);
    const Candies calm = waitForCalm(arcade);
    const int score = arcade.score();
    // The list has to run from swaps that score nothing to swaps that score, as front() serves as
    // the vain one and back() as the good one.
    const Swap vain = swapsOn(calm).front();
    const engine::Vec2 spot = kCandyLayout.centreOf(vain.cell);

    swipe(arcade, kCandyLayout.centreOf({0, 2}), Direction::Left);
    swipe(arcade, kCandyLayout.centreOf({2, 4}), Direction::Up);
    // A swipe of 31 units is ignored and the one of 33 below is taken, so the limit lies between
    // them.
    swipe(arcade, spot, vain.direction, 31);
    arcade.wait(0.1);
    EXPECT_EQ(shownCandies(arcade), calm);

    swipe(arcade, spot, vain.direction, 33);
    // Looks in the middle of the vain swap, when the candy stands in its neighbour's cell before
    // it is turned back.
    arcade.wait(0.3);
    EXPECT_EQ(shownCandies(arcade)[vain.cell.towards(vain.direction)], calm[vain.cell]);
    arcade.wait(0.25);
    const Swap good = swapsOn(calm).back();
    swipe(arcade, kCandyLayout.centreOf(good.cell), good.direction);  // too early
    arcade.wait(1);
    EXPECT_EQ(shownCandies(arcade), calm);
    EXPECT_EQ(arcade.score(), score);

    swipe(arcade, kCandyLayout.centreOf(good.cell), good.direction);
    arcade.wait(0.55);
    EXPECT_EQ(arcade.score(), score + good.points);
}

TEST(Match3, ASwipeCutShortByAClearingDoesNotSteerTheNext) {
    Arcade arcade;
    arcade.start(MiniGame::CandyMatch);
    // Without a line on the opening board nothing would be cleared during the drag, and the test
    // would prove nothing.
    ASSERT_GT(pointsAfter(shownCandies(arcade), {}), 0) << "the first pass has to find a line";
    arcade.press(kCandyLayout.centreOf({2, 2}));
    arcade.moveTo(kCandyLayout.centreOf({2, 3}));
    arcade.waitUntil([&] { return arcade.score() > 0; });
    arcade.release();

    const Candies calm = waitForCalm(arcade);
    const std::vector<Swap> swaps = swapsOn(calm);
    // The result of find is used unchecked, so the calm board must offer a swap to the left. The
    // interrupted drag went up, so a direction kept from it would move the wrong candy.
    const Swap& left = *std::ranges::find(swaps, Direction::Left, &Swap::direction);
    swipe(arcade, kCandyLayout.centreOf(left.cell), Direction::Left);
    arcade.wait(0.3);
    EXPECT_EQ(shownCandies(arcade)[left.cell.towards(Direction::Left)], calm[left.cell]);
}

TEST(Match3, ASwipeCutShortByAClearingDoesNotSteerALaterTap) {
    Arcade arcade;
    arcade.start(MiniGame::CandyMatch);
    ASSERT_GT(pointsAfter(shownCandies(arcade), {}), 0) << "the first pass has to find a line";
    const Cell held{2, 2};
    arcade.press(kCandyLayout.centreOf(held));
    arcade.moveTo(kCandyLayout.centreOf(held.towards(Direction::Up)));
    arcade.waitUntil([&] { return arcade.score() > 0; });
    arcade.release();

    const Candies calm = waitForCalm(arcade);
    const std::vector<Swap> swaps = swapsOn(calm);
    // Picks a cell from which the old upward direction would be a possible move; a leftover of the
    // drag would then show as a swap after the plain tap.
    const Swap& up = *std::ranges::find(swaps, Direction::Up, &Swap::direction);
    arcade.tap(kCandyLayout.centreOf(up.cell));
    arcade.wait(0.3);
    EXPECT_EQ(shownCandies(arcade), calm);
}

}  // namespace
}  // namespace mivu
