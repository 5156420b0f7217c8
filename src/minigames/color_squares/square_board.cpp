/*
 * Deals boards of two colours and tells when one colour fills the board. deal() draws the size
 * first, since the limits for colorA follow from it. isSolved() reads the first square, so it
 * needs a dealt board.
 */
#include "minigames/color_squares/square_board.h"

#include <algorithm>

#include "minigames/shuffle.h"

namespace mivu {
namespace {

// The limits leave at least one square of each colour, so no board is dealt already solved.
struct SizeRule {
    int fewestOfColorA;
    int mostOfColorA;
    int points;
};

// By side, from the smallest.
constexpr SizeRule kSizeRules[] = {{1, 2, 1}, {4, 6, 1}, {4, 10, 2}};

const SizeRule& ruleFor(int side) {
    return kSizeRules[side - SquareBoard::kSmallestSide];
}

}  // namespace

void SquareBoard::deal() {
    boardSize = kSmallestSide + random.below(std::ssize(kSizeRules));
    drawColours();

    const SizeRule& rule = ruleFor(boardSize);
    const int count = rule.fewestOfColorA + random.below(rule.mostOfColorA - rule.fewestOfColorA + 1);
    squareColors.assign(static_cast<size_t>(boardSize * boardSize), colorB);
    std::fill_n(squareColors.begin(), count, colorA);
    shuffle(squareColors, random);
}

void SquareBoard::drawColours() {
    using enum SquareColor;
    // Taking out the last pair leaves at least three colours, so there are two to draw and neither
    // is repeated from the last board.
    std::vector fresh{Purple, Green, Red, Yellow, Orange};
    std::erase(fresh, colorA);
    std::erase(fresh, colorB);
    shuffle(fresh, random);
    colorA = fresh[0];
    colorB = fresh[1];
}

void SquareBoard::flip(size_t square) {
    squareColors[square] = squareColors[square] == colorA ? colorB : colorA;
}

bool SquareBoard::isSolved() const {
    return std::ranges::count(squareColors, squareColors.front()) == std::ssize(squareColors);
}

int SquareBoard::points() const {
    return ruleFor(boardSize).points;
}

}  // namespace mivu
