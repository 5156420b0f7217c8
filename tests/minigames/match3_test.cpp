#include <gmock/gmock.h>

#include "board_reading.h"
#include "minigames/match3/candy_board.h"

namespace mivu {
namespace {

using namespace harness;
using Candies = CandyBoard::Candies;

constexpr GridLayout kLayout{{172, 356}, 106};

TEST(CandyBoard, RunsScoreByLengthAndACrossingCountsInBoth) {
    struct Case {
        std::vector<std::string> before, after;
        int points;
    };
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
    CandyBoard board(random, gridOf<Candies>({"11111", "22222", "33333", ".4444", ".1.11"}));
    board.refillStep();
    EXPECT_EQ(contentsOf<Candies>(board), gridOf<Candies>({"11111", "22222", ".3333", "34.44", ".1411"}));

    int steps = 1;
    for (; !board.isFull(); ++steps) board.refillStep();
    EXPECT_EQ(steps, 9);
    EXPECT_EQ(board.at({0, 0}), Candy::Pink);
    EXPECT_EQ(board.at({0, 2}), Candy::Green);
}

// Only candies that rest exactly on a cell count.
Candies shownCandies(const Arcade& arcade) {
    const std::vector<std::string> names{"", "Green", "LightBlue", "Pink", "Yellow"};
    Candies candies;
    for (const Piece& piece : piecesOf(arcade, "Match3/", 104)) {
        const Cell cell = cellAt(kLayout, piece.position);
        if (Candies::contains(cell) && (kLayout.centreOf(cell) - piece.position).length() < 0.1)
            candies[cell] = static_cast<Candy>(std::ranges::find(names, piece.name) - names.begin());
    }
    return candies;
}

int pointsAfter(const Candies& candies, CellMove move) {
    engine::Random unused;
    CandyBoard board(unused, candies);
    board.swap(move);
    return board.clearLines().points;
}

Candies waitForCalm(Arcade& arcade) {
    arcade.waitUntil([&] {
        const Candies candies = shownCandies(arcade);
        return !arcade.playing() ||
               (std::ranges::count(candies.values, Candy::None) == 0 && pointsAfter(candies, {}) == 0);
    });
    return shownCandies(arcade);
}

struct Swap {
    Cell cell;
    Direction direction;
    int points;
};

// The worst first.
std::vector<Swap> swapsOn(const Candies& candies) {
    std::vector<Swap> swaps;
    for (Cell cell : Candies::kCells) {
        for (Direction direction : kDirections) {
            const Cell other = cell.towards(direction);
            if (Candies::contains(other) && candies[other] != candies[cell])
                swaps.push_back({cell, direction, pointsAfter(candies, {cell, other})});
        }
    }
    std::ranges::stable_sort(swaps, {}, &Swap::points);
    return swaps;
}

TEST(Match3, ABotScoresWithEverySwapAndIsPaidWhenTheClockRunsOut) {
    Arcade arcade;
    arcade.start(MiniGame::CandyMatch);
    const double start = arcade.clock.seconds;
    while (arcade.clock.seconds - start < 50 && arcade.score() < 30) {
        const Swap best = swapsOn(waitForCalm(arcade)).back();
        const int before = arcade.score();
        swipe(arcade, kLayout.centreOf(best.cell), best.direction);
        arcade.wait(0.55);
        ASSERT_EQ(arcade.score(), before + best.points);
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
    const Swap vain = swapsOn(calm).front();
    const engine::Vec2 spot = kLayout.centreOf(vain.cell);

    swipe(arcade, kLayout.centreOf({0, 2}), Direction::Left);
    swipe(arcade, kLayout.centreOf({2, 4}), Direction::Up);
    swipe(arcade, spot, vain.direction, 31);
    arcade.wait(0.1);
    EXPECT_EQ(shownCandies(arcade), calm);

    swipe(arcade, spot, vain.direction, 33);
    arcade.wait(0.3);
    EXPECT_EQ(shownCandies(arcade)[vain.cell.towards(vain.direction)], calm[vain.cell]);
    arcade.wait(0.25);
    const Swap good = swapsOn(calm).back();
    swipe(arcade, kLayout.centreOf(good.cell), good.direction);  // too early
    arcade.wait(1);
    EXPECT_EQ(shownCandies(arcade), calm);
    EXPECT_EQ(arcade.score(), score);

    swipe(arcade, kLayout.centreOf(good.cell), good.direction);
    arcade.wait(0.55);
    EXPECT_EQ(arcade.score(), score + good.points);
}

TEST(Match3, ASwipeCutShortByAClearingDoesNotSteerTheNext) {
    Arcade arcade;
    arcade.start(MiniGame::CandyMatch);
    ASSERT_GT(pointsAfter(shownCandies(arcade), {}), 0) << "the first pass has to find a line";
    arcade.press(kLayout.centreOf({2, 2}));
    arcade.moveTo(kLayout.centreOf({2, 3}));
    arcade.waitUntil([&] { return arcade.score() > 0; });
    arcade.release();

    const Candies calm = waitForCalm(arcade);
    const std::vector<Swap> swaps = swapsOn(calm);
    const Swap& left = *std::ranges::find(swaps, Direction::Left, &Swap::direction);
    swipe(arcade, kLayout.centreOf(left.cell), Direction::Left);
    arcade.wait(0.3);
    EXPECT_EQ(shownCandies(arcade)[left.cell.towards(Direction::Left)], calm[left.cell]);
}

TEST(Match3, ASwipeCutShortByAClearingDoesNotSteerALaterTap) {
    Arcade arcade;
    arcade.start(MiniGame::CandyMatch);
    ASSERT_GT(pointsAfter(shownCandies(arcade), {}), 0) << "the first pass has to find a line";
    const Cell held{2, 2};
    arcade.press(kLayout.centreOf(held));
    arcade.moveTo(kLayout.centreOf(held.towards(Direction::Up)));
    arcade.waitUntil([&] { return arcade.score() > 0; });
    arcade.release();

    const Candies calm = waitForCalm(arcade);
    const std::vector<Swap> swaps = swapsOn(calm);
    const Swap& up = *std::ranges::find(swaps, Direction::Up, &Swap::direction);
    arcade.tap(kLayout.centreOf(up.cell));
    arcade.wait(0.3);
    EXPECT_EQ(shownCandies(arcade), calm);
}

}  // namespace
}  // namespace mivu
