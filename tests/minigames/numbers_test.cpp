/*
 * Checks the sliding number game from the rules of NumberBoard up to the payout of a whole round.
 * The board tests lay out tiles and call slide, isStuck or addTile directly. The screen tests
 * start the scene from the menu or with a prepared board, swipe, and read the numbers back from
 * the cards with shownTiles, which waits for the cards to come to rest first.
 */
#include "minigames/numbers/numbers.h"

#include <gmock/gmock.h>

#include "arcade.h"
#include "harness/board_reading.h"

namespace mivu {
namespace {

using namespace harness;
using Tiles = NumberBoard::Tiles;

TEST(NumberBoard, ALineSlidesAndMergesTheSameWayInEveryDirection) {
    using Line = std::array<int, 4>;  // from the side that the tiles slide to
    // A tile merges once a move: 2 2 4 gives 4 4 and not 8. Pairs form from the side slid to, so 2
    // 2 2 gives 4 2. The score is half the merges rounded down, so one merge gives 0 and two give
    // 1.
    const std::tuple<Line, Line, int> cases[] = {
        {{2, 2, 4, 0}, {4, 4, 0, 0}, 0}, {{2, 2, 2, 2}, {4, 4, 0, 0}, 1}, {{0, 2, 0, 2}, {4, 0, 0, 0}, 0},
        {{4, 2, 2, 0}, {4, 4, 0, 0}, 0}, {{2, 2, 2, 0}, {4, 2, 0, 0}, 0}, {{2, 0, 4, 2}, {2, 4, 2, 0}, 0},
        {{2, 4, 8, 0}, {2, 4, 8, 0}, 0},
    };
    // Walks from {1, 1} to the edge the tiles slide to and lays the line backwards from there. For
    // Right that is {3, 1}, and index 3 lands in column 0, so one table of cases serves all
    // directions.
    const auto lay = [](const Line& line, Direction direction) {
        Tiles tiles;
        Cell cell{1, 1};
        while (Tiles::contains(cell.towards(direction))) cell = cell.towards(direction);
        const Cell step = Cell{}.towards(direction);
        for (int index = 0; index < 4; ++index)
            tiles[{cell.column - index * step.column, cell.row - index * step.row}] = line[index];
        return tiles;
    };
    for (Direction direction : kDirections) {
        for (const auto& [before, after, score] : cases) {
            engine::Random random;
            NumberBoard board(random, lay(before, direction));
            // An empty result from slide means that nothing moved, as with 2 4 8 0.
            EXPECT_EQ(board.slide(direction).empty(), before == after);
            EXPECT_EQ(contentsOf<Tiles>(board).values, lay(after, direction).values);
            EXPECT_EQ(board.score(), score);
        }
    }
}

TEST(NumberBoard, IsStuckOnlyWhenFullWithNoEqualNeighbours) {
    const auto stuck = [](const char* topRow) {
        engine::Random random;
        return NumberBoard(random, gridOf<Tiles>({topRow, "4242", "2424", "4242"})).isStuck();
    };
    // The four boards differ in the top row alone: a full chequered one, one with a gap, one with
    // equal neighbours in the row (8 8), and one whose last 2 stands above the 2 of the next row.
    EXPECT_TRUE(stuck("2424"));
    EXPECT_FALSE(stuck("242."));
    EXPECT_FALSE(stuck("2488"));
    EXPECT_FALSE(stuck("2482"));
}

TEST(NumberBoard, OneNewTileInTenIsAFour) {
    engine::Random random;
    int fours = 0;
    for (int round = 0; round < 100; ++round) {
        NumberBoard board(random);
        for (int tile = 0; tile < 16; ++tile) fours += board.at(board.addTile()) == 4;
        EXPECT_THAT(contentsOf<Tiles>(board).values, testing::Each(testing::AnyOf(2, 4)));
    }
    // 100 boards of 16 tiles make 1600 draws, so about 160 fours are expected. The standard
    // deviation is 12, which puts the tolerance at nearly three of them.
    EXPECT_NEAR(fours, 160, 35);
}

// The numbers on the cards, once they have come to rest.
Tiles shownTiles(Arcade& arcade) {
    arcade.wait(0.12);
    const auto cards = arcade.all<CardSprite>();
    Tiles tiles;
    // Relies on the sprites coming in the order of the board's values. A card without a number
    // reads as 0, the mark of an empty cell.
    for (size_t index = 0; index < tiles.values.size(); ++index)
        tiles.values[index] = std::atoi(Arcade::contentsOf(*cards.at(index)).back().c_str());
    return tiles;
}

long tileCount(const Tiles& tiles) {
    return 16 - std::ranges::count(tiles.values, 0);
}

// Skips the menu, so the payout checks after it name the game. The game adds its own two tiles to
// the ones given here.
void openWith(Arcade& arcade, const Tiles& tiles) {
    engine::replaceScene(engine::makeScene<Numbers>(tiles));
    arcade.step();
}

TEST(Numbers, ABotPlaysUntilNoMoveIsLeftAndIsPaidForHalfItsMerges) {
    Arcade arcade;
    arcade.start(MiniGame::Numbers);
    int merges = 0;
    Tiles tiles = shownTiles(arcade);
    for (int move = 0; arcade.playing() && !arcade.shows("Numbers/GameOver.png"); ++move) {
        swipe(arcade, {384, 568}, kDirections[move % 4]);
        const Tiles before = std::exchange(tiles, shownTiles(arcade));
        // A move adds one tile and each merge removes one: from 10 tiles to 9 means 10 + 1 - 9 = 2
        // merges. A swipe that changes nothing adds no tile and is left out.
        if (tiles != before) merges += static_cast<int>(tileCount(before) + 1 - tileCount(tiles));
    }
    EXPECT_EQ(tileCount(tiles), 16);
    arcade.wait(1.7);
    EXPECT_TRUE(arcade.playing());

    const int score = merges / 2;
    EXPECT_THAT(score, testing::AllOf(testing::Gt(20), testing::Lt(100)));
    arcade.expectPayout({.earnings = 2 * score, .energyCost = 5, .moodGain = score / 12, .best = score});
}

TEST(Numbers, AWinPaysOnceWhateverElseEndsTheGameMeanwhile) {
    for (const bool backIsPressed : {false, true}) {
        Arcade arcade;
        // The swipe to the left makes 2048 and also merges the eights. The swipe to the right
        // comes while the win is being shown and must not bring a second banner.
        openWith(arcade, {{1024, 1024, 8, 8}});
        swipe(arcade, {384, 568}, Direction::Left);
        swipe(arcade, {384, 568}, Direction::Right);
        EXPECT_EQ(arcade.findAll("YouWon.png").size(), 1U);
        arcade.wait(1.7);
        // Read while the scene still exists, before Back can end it.
        const int score = arcade.screen<Numbers>()->score();
        if (backIsPressed) arcade.pressBack();
        arcade.expectPayout(MiniGame::Numbers, {.earnings = 2 * score, .energyCost = 5, .best = score});
    }
}

TEST(Numbers, TheTickThatShowsZeroEndsTheGameAndPays) {
    Arcade arcade;
    // Two merges make the score 1, so the score does not supply the "0" looked for at the end.
    openWith(arcade, {{64, 64, 32, 32}});
    const double start = arcade.clock.seconds;
    swipe(arcade, {384, 568}, Direction::Left);
    arcade.waitUntil([&] { return !arcade.playing(); }, 302);
    EXPECT_NEAR(arcade.clock.seconds - start, 301, 0.1);
    EXPECT_TRUE(arcade.showsText("0"));
    arcade.expectPayout(MiniGame::Numbers, {.earnings = 2, .energyCost = 5, .best = 1});
}

TEST(Numbers, ASwipeNeedsSixUnitsAndADiagonalOneIsVertical) {
    Arcade arcade;
    openWith(arcade, {{64}});
    const Tiles start = shownTiles(arcade);
    arcade.drag({300, 500}, {305.9, 500});
    EXPECT_EQ(shownTiles(arcade), start);
    arcade.drag({300, 500}, {306, 506});
    const Tiles after = shownTiles(arcade);
    // The 64 starts at {0, 0}, the bottom left, so finding it higher in column 0 means that the
    // swipe counted as vertical. The outer parentheses keep the commas in the braces from
    // splitting the macro's arguments.
    EXPECT_THAT((std::array{after[{0, 1}], after[{0, 2}], after[{0, 3}]}), testing::Contains(64));
}

TEST(Numbers, TheScoreAndTheClockStandClearOfTheBoard) {
    for (engine::Size screen : {kDesignScreen, kPhoneScreen, kTabletScreen}) {
        Arcade arcade({.screen = screen});
        // The two new tiles grow from nothing at the right of the top row.
        openWith(arcade, gridOf<Tiles>({"24..", "4242", "2424", "4242"}));
        // Lets the new tiles reach full size before they are measured, yet ends while the clock
        // still reads 300.
        arcade.wait(1.1);
        for (const char* text : {"0", "300"}) {
            const auto label = arcade.findText(text);
            ASSERT_TRUE(label) << text;
            EXPECT_GT(label->worldBox().bottom(), arcade.all<CardSprite>().back()->worldBox().top());
            EXPECT_TRUE(engine::visibleArea().contains(label->worldBox()));
        }
    }
}

}  // namespace
}  // namespace mivu
