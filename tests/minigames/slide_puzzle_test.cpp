/*
 * Checks that dealt puzzles can be solved, then plays whole games by looking up the right slide
 * for what the screen shows. solveAll builds a table of every solvable arrangement, solutionsFor
 * picks the table for the missing piece, and nextSlide reads one entry. The game tests turn the
 * sprites back into Pieces with shownPieces, so the table and the screen are compared in the same
 * form.
 */
#include <gmock/gmock.h>

#include <deque>
#include <map>
#include <numeric>
#include <set>
#include <unordered_map>

#include "arcade.h"
#include "harness/board_reading.h"
#include "minigames/menu/game_selection.h"
#include "minigames/slide_puzzle/puzzle_board.h"

namespace mivu {
namespace {

using namespace harness;
using Pieces = PuzzleBoard::Pieces;

constexpr GridLayout kLayout{{184, 214}, 200};

// The cell is that of the piece to move, and the direction leads from it into the gap. The
// finished picture has an entry too, with a blank slide that means nothing.
struct Slide {
    Cell cell;
    Direction direction;
};

// For every arrangement that can be solved, the slide that leads towards the finished picture.
// Found by sliding backwards from it, so it owes nothing to the game's own test.
using Solutions = std::unordered_map<long, Slide>;

// Reads the nine cells as the digits of one number, with 0 for the gap: the picture without its
// ninth piece is 123456780. A gap in the first cell drops a leading zero, yet keys stay distinct
// because there are always nine digits. The largest, 987654320, fits even a 32-bit long.
long keyOf(const Pieces& pieces) {
    return std::accumulate(pieces.values.begin(), pieces.values.end(), 0L,
                           [](long key, int piece) { return key * 10 + piece; });
}

Solutions solveAll(int missing) {
    Pieces finished{{1, 2, 3, 4, 5, 6, 7, 8, 9}};
    finished.values.at(missing - 1) = 0;
    Solutions solutions{{keyOf(finished), {}}};
    // The queue makes this a breadth-first search, so arrangements are met in order of their
    // distance from the finished picture.
    for (std::deque open{finished}; !open.empty(); open.pop_front()) {
        // The reference stays good while the loop below appends, as push_back on a deque does not
        // move its elements. The front is popped only after the body is done with it.
        const Pieces& pieces = open.front();
        const Cell gap = Pieces::kCells[std::ranges::find(pieces.values, 0) - pieces.values.begin()];
        for (Direction direction : kDirections) {
            if (!Pieces::contains(gap.towards(direction))) continue;
            Pieces earlier = pieces;
            std::swap(earlier[gap], earlier[gap.towards(direction)]);
            // In the earlier arrangement the moved piece sits where the gap is now, so sliding it
            // from that cell in this direction leads one step nearer the end. try_emplace keeps
            // the first slide found, which lies on a shortest way, and its false for a known key
            // ends the search.
            if (solutions.try_emplace(keyOf(earlier), gap, direction).second) open.push_back(earlier);
        }
    }
    return solutions;
}

const Solutions& solutionsFor(const Pieces& pieces) {
    static std::map<int, Solutions> known;
    // All nine pieces add up to 45, so a board that adds up to 36 lacks piece 9. Each table is
    // built once and kept, since the map is static.
    const int missing = 45 - std::accumulate(pieces.values.begin(), pieces.values.end(), 0);
    if (!known.contains(missing)) known[missing] = solveAll(missing);
    return known[missing];
}

TEST(PuzzleBoard, EveryDealCanBeSolvedAndNoneIsSolvedAlready) {
    engine::Random random;
    std::set<int> corners;
    // Enough deals that a plain shuffle would hit the finished picture.
    for (int deal = 0; deal < 600'000; ++deal) {
        const PuzzleBoard board(random);
        ASSERT_FALSE(board.isSolved());
        // Every deal is checked for being solved already, but the first 500 are enough for the
        // slower look into the tables.
        if (deal >= 500) continue;
        const auto pieces = contentsOf<Pieces>(board);
        ASSERT_TRUE(solutionsFor(pieces).contains(keyOf(pieces))) << keyOf(pieces);
        corners.insert(board.missingPiece());
    }
    EXPECT_THAT(corners, testing::ElementsAre(1, 3, 7, 9));
}

void choose(Arcade& arcade, int picture) {
    arcade.start(MiniGame::SlidePuzzle);
    arcade.tap(std::to_string(picture) + "/mini.png");
    EXPECT_TRUE(arcade.shows("Panel.png")) << "or the garden in the gap looks like a piece";
}

Pieces shownPieces(const Arcade& arcade, int picture) {
    Pieces pieces;
    // Only cells with a sprite are written, so the gap keeps the value a new Pieces starts with.
    // The sprite's name is the number of its piece.
    for (const Piece& piece : piecesOf(arcade, "SlidePuzzle/" + std::to_string(picture), 200))
        pieces[cellAt(kLayout, piece.position)] = std::stoi(piece.name);
    return pieces;
}

Slide nextSlide(const Pieces& pieces) {
    // An arrangement that is not in the table makes at() throw, which fails the test on the spot.
    return solutionsFor(pieces).at(keyOf(pieces));
}

void solve(Arcade& arcade, int picture) {
    choose(arcade, picture);
    // With the gap in a corner no arrangement is more than 31 slides from the finished picture, so
    // 32 turns are enough for a solver that follows shortest ways. The limit ends the loop if
    // swipes stop working.
    for (int moves = 0; arcade.playing() && moves < 32; ++moves) {
        const Slide slide = nextSlide(shownPieces(arcade, picture));
        swipe(arcade, kLayout.centreOf(slide.cell), slide.direction);
        arcade.wait(0.3);
    }
}

TEST(SlidePuzzle, EverySolvedPicturePaysAndTheDifferentOnesWinTheMedals) {
    Arcade arcade;
    solve(arcade, 3);
    arcade.expectPayout({.earnings = 400, .best = 1, .medals = 1});
    EXPECT_EQ(arcade.saved("T31"), 1);

    struct Round {
        int picture;
        std::vector<std::string> news;
    };
    const Round rounds[] = {
        {2, {"NewRecord.png", "2", "NewMedals.png", "SilverTrophy.png"}},
        {2, {}},
        {1, {"NewRecord.png", "3"}},
        {4, {"NewRecord.png", "4", "NewMedals.png", "GoldTrophy.png"}},
    };
    // Picture 3 has already paid 400, so the count starts there and grows by 400 a round, also for
    // the second go at picture 2, which brings no news.
    for (int gold = Arcade::kGold + 400; const Round& round : rounds) {
        arcade.killAndRestart();
        arcade.open(Screen::GameSelection);
        childData->experience = 0;  // no level-up in between
        solve(arcade, round.picture);
        const auto result = Arcade::contentsOf(*arcade.get("GameOver.png"));
        // The first three entries are skipped, and what follows them is the news of this round.
        EXPECT_EQ(std::vector(result.begin() + 3, result.end()), round.news);
        EXPECT_EQ(arcade.saved("MS1"), gold += 400);
    }
}

TEST(SlidePuzzle, OnlyAPieceNextToTheGapSlidesAndTheNextWaitsItsTurn) {
    Arcade arcade;
    choose(arcade, 1);
    Pieces expected = shownPieces(arcade, 1);
    const Slide first = nextSlide(expected);
    for (Direction direction : kDirections) {
        // The piece does lie next to the gap, yet a swipe of it in any of the three other
        // directions must move nothing.
        if (direction != first.direction) swipe(arcade, kLayout.centreOf(first.cell), direction);
    }
    arcade.wait(0.3);
    EXPECT_EQ(shownPieces(arcade, 1), expected);

    swipe(arcade, kLayout.centreOf(first.cell), first.direction);
    std::swap(expected[first.cell], expected[first.cell.towards(first.direction)]);
    const Slide second = nextSlide(expected);
    const Cell gap = second.cell.towards(second.direction);
    // The second stroke follows the first without a pause. After 0.2 the board shows just the
    // first slide, and 0.3 later the second piece has reached its cell, with the finger still
    // down.
    arcade.press(kLayout.centreOf(second.cell));
    arcade.moveTo(kLayout.centreOf(gap));
    arcade.wait(0.2);
    EXPECT_EQ(shownPieces(arcade, 1), expected);
    arcade.wait(0.3);
    EXPECT_EQ(shownPieces(arcade, 1)[gap], expected[second.cell]);

    arcade.release();
    arcade.pressBack();
    arcade.waitFor<GameSelection>(0.1);
    EXPECT_FALSE(arcade.shows("GameOver.png"));
    // Leaving an unfinished puzzle pays nothing, so the money is what the game began with.
    EXPECT_EQ(childData->money, Arcade::kGold);
}

}  // namespace
}  // namespace mivu
