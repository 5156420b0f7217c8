#include "minigames/slide_puzzle/puzzle_board.h"

#include <algorithm>
#include <numeric>

#include "minigames/shuffle.h"

namespace mivu {
namespace {

constexpr int kCornerPieces[] = {1, 3, 7, 9};

}  // namespace

PuzzleBoard::PuzzleBoard(engine::Random& random)
    : missing(kCornerPieces[random.below(std::ssize(kCornerPieces))]) {
    std::iota(pieces.values.begin(), pieces.values.end(), 1);
    pieces[homeOf(missing)] = kGap;
    do {
        shuffle(pieces.values, random);
    } while (!isSolvable() || isSolved());
}

// Read row by row, a slide carries a piece past no other or past two. So the number of pairs that are out of
// order stays odd or stays even, and in the finished picture it is 0, wherever the gap is.
bool PuzzleBoard::isSolvable() const {
    std::ptrdiff_t pairsOutOfOrder = 0;
    for (auto piece = pieces.values.begin(); piece != pieces.values.end(); ++piece) {
        pairsOutOfOrder += std::count_if(piece, pieces.values.end(),
                                         [&](int later) { return later != kGap && later < *piece; });
    }
    return pairsOutOfOrder % 2 == 0;
}

bool PuzzleBoard::isSolved() const {
    return std::ranges::all_of(Pieces::kCells,
                               [&](Cell cell) { return at(cell) == kGap || homeOf(at(cell)) == cell; });
}

bool PuzzleBoard::slide(Cell cell, Direction direction) {
    const Cell target = cell.towards(direction);
    if (!Pieces::contains(target) || pieces[target] != kGap) return false;
    std::swap(pieces[cell], pieces[target]);
    return true;
}

}  // namespace mivu
