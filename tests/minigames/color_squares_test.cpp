/*
 * Tests the game of turning a board to one colour, first the dealing of boards and then rounds
 * played through Arcade. The tests read the board from the screen as a list of pieces with name
 * and position, and tap at those positions. The bot's own count of points must agree with the
 * game's after each board.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "arcade.h"
#include "harness/board_reading.h"
#include "minigames/color_squares/square_board.h"

namespace mivu {
namespace {

using namespace harness;

TEST(SquareBoard, EveryBoardMixesTwoColoursThatTheLastDidNotHave) {
    engine::Random random;
    SquareBoard board(random);
    std::set<SquareColor> last;
    std::map<int, std::set<long>> rarerCountsBySide;
    // The constructor deals the first board, so each pass checks a board before the loop deals the
    // next. `last` starts empty, and the first board is free to have any colours.
    for (int deal = 0; deal < 300; ++deal, board.deal()) {
        const std::set colours(board.squares().begin(), board.squares().end());
        ASSERT_EQ(colours.size(), 2U);
        for (SquareColor colour : colours) EXPECT_FALSE(last.contains(colour));
        last = colours;

        const long count = std::ranges::count(board.squares(), *colours.begin());
        rarerCountsBySide[board.side()].insert(std::min(count, board.side() * board.side() - count));
    }
    // An exact match: on 300 boards each of these counts must turn up at least once and no other
    // may. On a side of 4, the rarer colour has 4 to 8 of the 16 squares.
    EXPECT_EQ(rarerCountsBySide,
              (decltype(rarerCountsBySide){{2, {1, 2}}, {3, {3, 4}}, {4, {4, 5, 6, 7, 8}}}));
}

std::vector<Piece> squares(const Arcade& arcade) {
    return piecesOf(arcade, "ColorSquares/", 80);
}

TEST(ColorSquares, ABotWinsSilverAndIsPaidWhenTheClockRunsOut) {
    Arcade arcade;
    arcade.start(MiniGame::ColorTap);
    const double start = arcade.clock.seconds;
    int score = 0;
    while (score < 55) {
        const std::vector<Piece> board = squares(arcade);
        for (const Piece& square : board) {
            // Every square unlike the first is flipped, which leaves one colour. `board` was read
            // before the taps, so its names do not change during the loop.
            if (square.name != board.front().name) arcade.tap(square.position);
        }
        arcade.step();
        // A board of 16 squares is worth two points and a smaller one is worth one. The score can
        // thus pass 55 and end at 56, and the payout is worked out from `score`.
        score += board.size() == 16 ? 2 : 1;
        ASSERT_EQ(arcade.score(), score);
    }
    arcade.waitUntil([&] { return !arcade.playing(); }, 51);
    EXPECT_NEAR(arcade.clock.seconds - start, 51, 0.1);
    arcade.expectPayout({.earnings = 2 * score, .energyCost = 5, .moodGain = 4, .best = score, .medals = 2});
}

TEST(ColorSquares, ATouchFlipsOnceAndOnlyWhereItWentDown) {
    Arcade arcade;
    arcade.start(MiniGame::ColorTap);
    // One of the commoner colour, so that flipping it cannot solve the board.
    const std::vector<Piece> board = squares(arcade);
    const auto square = std::ranges::max_element(
        board, {}, [&](const Piece& piece) { return std::ranges::count(board, piece.name, &Piece::name); });
    // Finds the square again by its place in the list, so it relies on the squares being read in
    // the same order each time.
    const auto colourNow = [&] { return squares(arcade).at(square - board.begin()).name; };

    arcade.drag(square->position - engine::Vec2{40.5, 0}, square->position);
    EXPECT_EQ(colourNow(), square->name);

    // The corner of the square still counts as a hit. Holding the finger there for three frames
    // must not flip the square back, but the new touch below does.
    arcade.press(square->position - engine::Vec2{40, 40});
    for (int frame = 0; frame < 3; ++frame, arcade.step()) EXPECT_NE(colourNow(), square->name);
    arcade.release();
    arcade.tap(square->position);
    EXPECT_EQ(colourNow(), square->name);
}

}  // namespace
}  // namespace mivu
