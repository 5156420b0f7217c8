#pragma once

#include "engine/random.h"
#include "minigames/grid.h"

namespace mivu {

// The rules of SlidePuzzle: nine pieces, one corner taken out, and the rest to be slid home.
class PuzzleBoard {
public:
    static constexpr int kSide = 3;
    static constexpr int kGap = 0;
    using Pieces = Grid<int, kSide>;  // numbered from 1, in the order of their home cells

    // Shuffled, never solved already, and always possible to solve.
    explicit PuzzleBoard(engine::Random& random);

    static Cell homeOf(int piece) { return Pieces::kCells[static_cast<size_t>(piece - 1)]; }

    int at(Cell cell) const { return pieces[cell]; }
    int missingPiece() const { return missing; }
    bool isSolved() const;

    // False, and nothing moves, unless the gap is next to the piece on that side.
    bool slide(Cell cell, Direction direction);

private:
    bool isSolvable() const;

    Pieces pieces;
    int missing;
};

}  // namespace mivu
