/*
 * Keeps the settled stack and the falling piece apart until the piece can drop no further. Shifts
 * and turns are tried on a copy, which moveIfFree() adopts when all four cells are on the board
 * and empty. A failed drop in fall() leads to checkGrid(), which writes the piece into the stack,
 * clears full rows and brings in the next piece.
 */
#include "minigames/falling_blocks/block_well.h"

#include <algorithm>

namespace mivu {

BlockWell::BlockWell(engine::Random& random, const Stack& stack) : random(random), stack(stack) {
    spawnTile();
}

void BlockWell::spawnTile() {
    // The box rows differ so that each piece starts in rows 20 and 21: for I, 18 + 2 = 20, and for
    // J, 19 + 1 = 20.
    static constexpr Piece kEntering[] = {
        {Block::I, {3, 18}, 4, {{{0, 2}, {1, 2}, {2, 2}, {3, 2}}}},
        {Block::J, {3, 19}, 3, {{{0, 2}, {0, 1}, {1, 1}, {2, 1}}}},
        {Block::L, {3, 19}, 3, {{{0, 1}, {1, 1}, {2, 1}, {2, 2}}}},
        {Block::O, {4, 20}, 2, {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}}},
        {Block::S, {3, 19}, 3, {{{0, 1}, {1, 1}, {1, 2}, {2, 2}}}},
        {Block::Z, {3, 19}, 3, {{{0, 2}, {1, 2}, {1, 1}, {2, 1}}}},
        {Block::T, {3, 19}, 3, {{{0, 1}, {1, 1}, {2, 1}, {1, 2}}}},
    };
    piece = kEntering[random.below(std::ssize(kEntering))];
}

Block BlockWell::at(Cell cell) const {
    const auto isHere = [&](Cell offset) { return piece.box + offset == cell; };
    return std::ranges::any_of(piece.offsets, isHere) ? piece.kind : stack[cell];
}

bool BlockWell::isFull() const {
    // Counts settled blocks alone, so a piece falling through the top shown row does not end the
    // game.
    return blocksInRow(kShownRows - 1) > 0;
}

bool BlockWell::shift(Direction direction) {
    Piece moved = piece;
    moved.box = piece.box.towards(direction);
    return moveIfFree(moved);
}

bool BlockWell::rotate() {
    Piece turned = piece;
    // A quarter turn clockwise inside the box. With a side of 3, the upper left {0, 2} goes to {2,
    // 2}, the upper right.
    for (Cell& offset : turned.offsets) offset = {offset.row, piece.boxSide - 1 - offset.column};
    return moveIfFree(turned);
}

int BlockWell::fall() {
    return shift(Direction::Down) ? 0 : checkGrid();
}

int BlockWell::checkGrid() {
    // This must come before the rows are counted, and before spawnTile() overwrites the piece.
    for (Cell offset : piece.offsets) stack[piece.box + offset] = piece.kind;
    const int clearedRows = clearFullRows();
    spawnTile();
    return clearedRows;
}

bool BlockWell::moveIfFree(const Piece& moved) {
    const bool fits = std::ranges::all_of(moved.offsets, [&](Cell offset) {
        const Cell cell = moved.box + offset;
        return Stack::contains(cell) && stack[cell] == Block::None;
    });
    if (fits) piece = moved;
    return fits;
}

int BlockWell::blocksInRow(int row) const {
    int count = 0;
    for (int column = 0; column < kColumns; ++column) count += stack[{column, row}] != Block::None;
    return count;
}

int BlockWell::clearFullRows() {
    int cleared = 0;
    // From the top, so that what comes down has been looked at already.
    for (int row = kShownRows - 1; row >= 0; --row) {
        if (blocksInRow(row) < kColumns) continue;
        const auto end = stack.values.end();
        // Everything above moves down one row, and the top row is emptied. For row 3, the values
        // from index 40 on move to 30 on, and 210 to 219 become None.
        std::fill(std::shift_left(stack.values.begin() + row * kColumns, end, kColumns), end, Block::None);
        ++cleared;
    }
    return cleared;
}

}  // namespace mivu
