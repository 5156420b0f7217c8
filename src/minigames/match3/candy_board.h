#pragma once

#include <vector>

#include "engine/random.h"
#include "minigames/grid.h"

namespace mivu {

enum class Candy { None, Green, LightBlue, Pink, Yellow };

// The rules of Match3: lines of three or more are cleared, and the gaps are filled from above.
class CandyBoard {
public:
    static constexpr int kSide = 5;
    using Candies = Grid<Candy, kSide>;

    struct Clearing {
        std::vector<Cell> cells;
        int points = 0;
    };

    // A random board, which may hold lines already.
    explicit CandyBoard(engine::Random& random);
    CandyBoard(engine::Random& random, const Candies& candies) : random(random), candies(candies) {}

    Candy at(Cell cell) const { return candies[cell]; }
    bool isFull() const;

    void swap(CellMove move);
    // Of a full board. A candy where a row and a column cross scores in both.
    Clearing clearLines();
    // In each column, one candy drops into the highest gap. A new one comes from the row above the board.
    std::vector<CellMove> refillStep();

private:
    Candy drawCandy();
    std::vector<Cell> runAlong(Cell start, Direction direction) const;

    engine::Random& random;
    Candies candies;
};

}  // namespace mivu
