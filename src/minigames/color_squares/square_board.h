#pragma once

#include <span>
#include <vector>

#include "engine/random.h"

namespace mivu {

enum class SquareColor { None, Purple, Green, Red, Yellow, Orange };

// The rules of ColorSquares: squares of two colours are flipped until all are alike.
class SquareBoard {
public:
    static constexpr int kSmallestSide = 2;

    explicit SquareBoard(engine::Random& random) : random(random) { deal(); }

    // A new size, and two colours that the last board did not have. Both are on the new board.
    void deal();
    void flip(size_t square);

    int side() const { return boardSize; }
    // Row by row, from the upper left.
    std::span<const SquareColor> squares() const { return squareColors; }
    bool isSolved() const;
    // What solving this board is worth.
    int points() const;

private:
    void drawColours();

    engine::Random& random;
    int boardSize = 0;
    SquareColor colorA = SquareColor::None;
    SquareColor colorB = SquareColor::None;
    std::vector<SquareColor> squareColors;
};

}  // namespace mivu
