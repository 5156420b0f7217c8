/*
 * Tests the falling-block game on two levels. BlockWell is checked alone with chosen pieces and
 * prepared stacks, and whole rounds are played through Arcade by a bot that knows only what the
 * screen shows. Cells are counted from the bottom left: rows 0 to 19 are the board, and pieces
 * enter in the rows above. The final tests measure how fast a piece falls with and without a
 * finger on the Drop button.
 */
#include <gmock/gmock.h>

#include <bit>
#include <climits>

#include "arcade.h"
#include "harness/board_reading.h"
#include "minigames/falling_blocks/block_well.h"

namespace mivu {
namespace {

using namespace harness;
using Stack = BlockWell::Stack;

constexpr GridLayout kLayout{{132, 188}, 40};
constexpr engine::Vec2 kDrop{596, 368};

// Random numbers from which this kind comes first.
engine::Random dealing(Block kind) {
    for (uint64_t seed = 0;; ++seed) {
        engine::Random random(seed);
        // A fresh generator with the same seed, because `random` has already been advanced by
        // building the well.
        if (BlockWell(random).at({4, 20}) == kind) return engine::Random(seed);
    }
}

// Columns 3 to 6 of rows 21 down to 18, where pieces enter.
std::string entrance(const BlockWell& well) {
    std::string drawn;
    // Goes from the top row down, so that the text reads like a picture, with a space between
    // rows.
    for (int row = 21; row >= 18; --row) {
        for (int column = 3; column <= 6; ++column)
            drawn += well.at({column, row}) == Block::None ? '.' : '#';
        if (row > 18) drawn += ' ';
    }
    return drawn;
}

TEST(BlockWell, EachKindEntersAboveTheBoardAndTurnsClockwiseInItsBox) {
    const std::tuple<Block, const char*, const char*> kinds[] = {
        {Block::I, ".... #### .... ....", "..#. ..#. ..#. ..#."},
        {Block::J, "#... ###. .... ....", ".##. .#.. .#.. ...."},
        {Block::L, "..#. ###. .... ....", ".#.. .#.. .##. ...."},
        {Block::O, ".##. .##. .... ....", ".##. .##. .... ...."},
        {Block::S, ".##. ##.. .... ....", ".#.. .##. ..#. ...."},
        {Block::Z, "##.. .##. .... ....", "..#. .##. .#.. ...."},
        {Block::T, ".#.. ###. .... ....", ".#.. .##. .#.. ...."},
    };
    for (const auto& [kind, entering, turned] : kinds) {
        engine::Random random = dealing(kind);
        BlockWell well(random);
        EXPECT_EQ(entrance(well), entering);
        well.rotate();
        EXPECT_EQ(entrance(well), turned);
        // With the turn above this makes four, a full circle, and the piece must be back as it
        // entered.
        for (int turn = 0; turn < 3; ++turn) well.rotate();
        EXPECT_EQ(entrance(well), entering);
    }
}

TEST(BlockWell, WallsAndSettledBlocksRefuseAMoveButATurnNeedsNoFreePath) {
    Stack stack;
    stack[{6, 19}] = Block::O;
    engine::Random random = dealing(Block::I);
    BlockWell well(random, stack);
    EXPECT_TRUE(well.rotate());
    EXPECT_FALSE(well.shift(Direction::Right));
    EXPECT_FALSE(well.rotate());

    int shifts = 0;
    while (well.shift(Direction::Left)) ++shifts;
    // Column 5 to column 0. The piece then stands at the wall, and a turn is refused because the
    // well does not push it back inside.
    EXPECT_EQ(shifts, 5);
    EXPECT_FALSE(well.rotate());
}

TEST(BlockWell, FullRowsGoOnTheStepAfterLandingAndTheRestClosesUpInOrder) {
    engine::Random random = dealing(Block::I);
    BlockWell well(random,
                   gridOf<Stack>({"7.........", "66666.6666", "55555.555.", "44444.4444", "33333.3333"}));
    well.rotate();
    // The piece stands in column 5 with its foot in row 18, so 18 steps bring it to the floor.
    // Only the next step settles it and clears rows.
    for (int step = 0; step < 18; ++step) ASSERT_EQ(well.fall(), 0);
    EXPECT_EQ(well.fall(), 3);

    using Shown = Grid<Block, 10, 20>;
    // The piece fills rows 0, 1 and 3. Row 2 still lacks its last cell, so it drops to the floor
    // and the 7 comes down on top of it. Shown takes in the 20 board rows only, which leaves out
    // the next piece above them.
    EXPECT_EQ(contentsOf<Shown>(well), gridOf<Shown>({"7.........", "555551555."}));
}

// The bot sees a board or a shape as one bit mask for each row.
using Rows = std::vector<unsigned>;
// Ten bits, one for each column, with bit 0 on the left.
constexpr unsigned kFullRow = 0x3FF;

// Falling and settled blocks come out alike. The bot tells them apart by taking away the stack
// that it knows.
Rows shownRows(const Arcade& arcade) {
    Rows rows(24);
    for (const Piece& block : piecesOf(arcade, "FallingBlocks/", 40)) {
        const Cell cell = cellAt(kLayout, block.position);
        rows.at(cell.row) |= 1U << cell.column;
    }
    return rows;
}

// Plays from the screen alone. For each piece it tries the four turns in every column, picks the
// cheapest landing, steers there and holds Drop until the screen shows the stack it predicted.
// That prediction is its only memory, and everything it reads as falling depends on it being
// right.
class Bot {
public:
    explicit Bot(Arcade& arcade) : arcade(arcade) {}

    // Throws if the screen does not come to show the stack that the bot has worked out.
    void playPiece() {
        dropUntil([&] { return !falling().empty() && shownRows(arcade)[17] + shownRows(arcade)[19] == 0; });
        Plan best;
        for (int turn = 0; turn < 4; ++turn) {
            consider(leftmost(falling()), best);
            // The fourth tap brings the piece back to the turn it started with.
            tap("Rotate.png");
        }
        for (int turn = 0; turn < 3 && leftmost(falling()) != leftmost(best.shape); ++turn) tap("Rotate.png");
        // Both sides hold the same shape, so the comparison tells which lies further left: a row
        // of 3 (columns 0 and 1) is less than 6 (columns 1 and 2), and the piece must go right.
        for (int shift = 0; shift < 6 && falling() != best.shape; ++shift)
            tap(falling() < best.shape ? "MoveRight.png" : "MoveLeft.png");
        stack = best.result;
        rowsCleared += best.cleared;
        // The stack matches only after the piece has settled and its full rows are gone, so the
        // next call starts from a board without leftovers.
        dropUntil([&] { return shownRows(arcade) == stack; });
    }

    int rowsCleared = 0;

private:
    struct Plan {
        Rows shape, result;
        int cleared = 0;
        // Higher than a real cost, so the first landing considered is always taken.
        int cost = INT_MAX;
    };

    static Rows leftmost(Rows shape) {
        int margin = 10;
        // The smallest number of empty columns on the left over all rows. Rows of 6 and 2 share
        // one, and become 3 and 1.
        for (unsigned row : shape) margin = std::min(margin, std::countr_zero(row));
        for (unsigned& row : shape) row >>= margin;
        return shape;
    }

    // Holes and ragged edges are bad, and the more so the higher they are.
    static int costOf(const Rows& rows) {
        int cost = 0;
        unsigned covered = 0;
        // From the top down, since `covered` must already hold the columns with a block higher up
        // when a row is searched for holes.
        for (int y = 19; y >= 0; --y) {
            // Moves the row up by one bit and adds a wall at each side, bits 0 and 11. An edge is
            // then a change between neighbours: an empty row has two and costs 10, a full row has
            // none.
            const unsigned walled = rows[y] << 1 | 0x801;
            cost += 30 * std::popcount(covered & ~rows[y]) + y * std::popcount(rows[y]) +
                    5 * std::popcount((walled ^ walled >> 1) & 0x7FF);
            covered |= rows[y];
        }
        return cost;
    }

    void consider(Rows shape, Plan& best) const {
        // `y` is the lambda's own copy and climbs by one for each row of the shape, while the
        // caller's stays put.
        const auto fitsAt = [&](int y) {
            return std::ranges::all_of(shape, [&](unsigned row) { return (stack[y++] & row) == 0; });
        };
        // The shape starts at the left wall and moves one column per pass until a bit leaves the
        // ten columns. An empty shape is stopped here because std::ranges::max needs at least one
        // element.
        while (!shape.empty() && std::ranges::max(shape) <= kFullRow) {
            // Lowers the shape while the row below is free, so only straight drops are found and
            // no slides under an overhang. From row 16 even a shape of four rows ends at row 19.
            int y = 16;
            while (y > 0 && fitsAt(y - 1)) --y;
            Rows result = stack;
            for (unsigned row : shape) result[y++] |= row;
            const int cleared = static_cast<int>(std::erase(result, kFullRow));
            // Erasing the full rows closes the gaps but shortens the vector. Empty rows are added
            // on top, as the stack must keep its length to compare equal with shownRows().
            result.resize(stack.size());
            if (costOf(result) < best.cost) best = {shape, result, cleared, costOf(result)};
            for (unsigned& row : shape) row <<= 1;
        }
    }

    Rows falling() const {
        Rows rows = shownRows(arcade);
        for (size_t y = 0; y < rows.size(); ++y) rows[y] &= ~stack[y];
        // Without its empty rows a shape compares the same at any height, so the piece may go on
        // falling while it is steered.
        std::erase(rows, 0);
        return rows;
    }

    void tap(const char* button) {
        // The round can end in the middle of a piece, and then there is nothing left to steer.
        if (arcade.playing()) arcade.tap(button);
    }

    void dropUntil(const std::function<bool()>& done) {
        arcade.press(kDrop);
        // The end of the round also ends the wait, so a piece that can no longer land does not
        // count as a failure.
        arcade.waitUntil([&] { return !arcade.playing() || done(); }, 3);
        arcade.release();
    }

    Arcade& arcade;
    Rows stack = Rows(24);
};

TEST(FallingBlocks, ABotWinsGoldAndIsPaidWhenTheClockRunsOut) {
    Arcade arcade;
    arcade.start(MiniGame::FallingBlocks);
    const double start = arcade.clock.seconds;
    EXPECT_TRUE(arcade.showsText("300"));
    Bot bot(arcade);
    while (arcade.playing() && arcade.clock.seconds - start < 290) bot.playPiece();
    // Each cleared row is worth 7 points, so 20 rows make 140 and would pay 280, cost 10 energy
    // and add 11 mood.
    const int score = 7 * bot.rowsCleared;
    EXPECT_TRUE(arcade.showsText(std::to_string(score)));

    arcade.waitUntil([&] { return !arcade.playing(); }, 10);
    EXPECT_NEAR(arcade.clock.seconds - start, 300, 0.1);
    EXPECT_TRUE(arcade.showsText("0"));
    arcade.expectPayout({.earnings = 2 * score,
                         .energyCost = 5 * (score / 55),
                         .moodGain = score / 12,
                         .best = score,
                         .medals = 3});
}

TEST(FallingBlocks, TheGameEndsWhenTheStackReachesTheTop) {
    Arcade arcade;
    arcade.start(MiniGame::FallingBlocks);
    arcade.press(kDrop);
    // Nothing is steered, so the pieces pile up where they enter. No row is cleared, and a score
    // of 0 neither pays nor costs energy.
    arcade.waitUntil([&] { return !arcade.playing(); }, 20);
    EXPECT_NE(shownRows(arcade)[19], 0U);
    arcade.release();
    arcade.expectPayout({});
}

TEST(FallingBlocks, ThePieceHurriesOnlyWhileTheFingerIsOnDrop) {
    Arcade arcade({.screen = kTabletScreen}, 2);
    arcade.start(MiniGame::FallingBlocks);
    const auto lowestRow = [&] {
        return cellAt(kLayout, piecesOf(arcade, "FallingBlocks/", 40).at(0).position).row;
    };
    arcade.wait(1);
    EXPECT_EQ(lowestRow(), 18);

    // The outermost corner of the button, 64 units from its middle on both axes. At 0.09 seconds a
    // row, 0.9 seconds bring the piece down ten rows, from 18 to 8.
    arcade.press({660, 432});
    arcade.wait(0.9);
    EXPECT_EQ(lowestRow(), 8);
    EXPECT_FLOAT_EQ(arcade.get("Drop.png")->scale, 1.1F);

    // One unit further is off the button. The finger is still down, but the fall goes back to half
    // a second a row: two rows in one second.
    arcade.moveTo({661, 432});
    arcade.wait(1);
    EXPECT_EQ(lowestRow(), 6);
    EXPECT_FLOAT_EQ(arcade.get("Drop.png")->scale, 1);

    arcade.release();
    arcade.pressBack();
    arcade.expectPayout({});
}

TEST(FallingBlocks, DropPressedLateInAFallStepOwesNoBurstOfRows) {
    Arcade arcade;
    arcade.start(MiniGame::FallingBlocks);
    const auto lowestRow = [&] {
        return cellAt(kLayout, piecesOf(arcade, "FallingBlocks/", 40).at(0).position).row;
    };
    arcade.waitUntil([&] { return !piecesOf(arcade, "FallingBlocks/", 40).empty(); });
    const int entered = lowestRow();
    arcade.waitUntil([&] { return lowestRow() != entered; });
    arcade.wait(0.4);  // of the half second between two rows

    const int before = lowestRow();
    arcade.press(kDrop);
    // The 0.4 seconds already waited would be worth four rows at the faster pace.
    EXPECT_EQ(lowestRow(), before - 1) << "the time gone by is enough for one row at once";
    std::vector<int> framesOfARow;
    for (int frame = 1, row = lowestRow(); frame <= 30; ++frame) {
        arcade.step();
        // std::exchange hands back the row of the frame before and stores the new one, so a frame
        // is noted only when the piece has moved. The gaps vary between 5 and 6 because 0.09
        // seconds is not a whole number of frames.
        if (lowestRow() != std::exchange(row, lowestRow())) framesOfARow.push_back(frame);
    }
    arcade.release();
    // Then a row every 0.09 s.
    EXPECT_THAT(framesOfARow, testing::ElementsAre(5, 10, 16, 21, 26));
}

}  // namespace
}  // namespace mivu
