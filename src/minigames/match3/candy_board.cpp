/*
 * Holds the candies and changes them in separate steps that the caller must repeat. clearLines()
 * finds the runs in each row and column, scores them and leaves gaps. Each refillStep() then moves
 * every column that has a gap on by one candy, until isFull() is true and lines can be looked for
 * again.
 */
#include "minigames/match3/candy_board.h"

#include <algorithm>

namespace mivu {
namespace {

constexpr int kColours = 4;
constexpr size_t kShortestRun = 3;
constexpr int kShortRunPoints = 1;
constexpr int kLongRunPoints = 2;

}  // namespace

CandyBoard::CandyBoard(engine::Random& random) : random(random) {
    for (Candy& candy : candies.values) candy = drawCandy();
}

Candy CandyBoard::drawCandy() {
    // The 1 skips None, so the draws 0 to 3 become Green to Yellow.
    return static_cast<Candy>(random.below(kColours) + 1);
}

bool CandyBoard::isFull() const {
    return std::ranges::count(candies.values, Candy::None) == 0;
}

void CandyBoard::swap(CellMove move) {
    std::swap(candies[move.from], candies[move.to]);
}

// Empty when the line has none. Five cells leave no room for a second.
std::vector<Cell> CandyBoard::runAlong(Cell start, Direction direction) const {
    std::vector<Cell> run;
    for (Cell cell = start; Candies::contains(cell); cell = cell.towards(direction)) {
        // A change of colour ends a run that is long enough and otherwise starts a new one. For
        // Pink, Green, Green, Green, Yellow, Pink is dropped and the three Greens are returned.
        // Gaps would match each other too, which is why the board has to be full.
        if (!run.empty() && candies[cell] != candies[run.back()]) {
            if (run.size() >= kShortestRun) break;
            run.clear();
        }
        run.push_back(cell);
    }
    if (run.size() < kShortestRun) run.clear();
    return run;
}

CandyBoard::Clearing CandyBoard::clearLines() {
    Clearing clearing;
    for (int line = 0; line < kSide; ++line) {
        for (const auto& run : {runAlong({0, line}, Direction::Right), runAlong({line, 0}, Direction::Up)}) {
            if (run.empty()) continue;
            clearing.points += run.size() == kShortestRun ? kShortRunPoints : kLongRunPoints;
            clearing.cells.insert(clearing.cells.end(), run.begin(), run.end());
        }
    }
    // Emptied after all lines are read, or a crossing candy would be missing from its second line.
    // A row of five crossed by a column of three gives 2 + 1 = 3 points and lists the shared cell
    // twice.
    for (Cell cell : clearing.cells) candies[cell] = Candy::None;
    return clearing;
}

std::vector<CellMove> CandyBoard::refillStep() {
    std::vector<CellMove> drops;
    for (int column = 0; column < kSide; ++column) {
        Cell gap{column, kSide - 1};
        while (Candies::contains(gap) && candies[gap] != Candy::None) --gap.row;
        // In a full column the search ends at row -1, off the board.
        if (!Candies::contains(gap)) continue;

        // With a gap at row 2, the candy at row 3 drops first, the one at row 4 on the next call,
        // and a new one enters on the third.
        const CellMove drop{gap.towards(Direction::Up), gap};
        if (Candies::contains(drop.from))
            swap(drop);
        else
            candies[gap] = drawCandy();
        drops.push_back(drop);
    }
    return drops;
}

}  // namespace mivu
