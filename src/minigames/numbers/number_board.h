#pragma once

#include <vector>

#include "engine/random.h"
#include "minigames/grid.h"

namespace mivu {

// The rules of Numbers: tiles slide to one side, and two equal ones that meet become their sum.
class NumberBoard {
public:
    static constexpr int kSide = 4;
    using Tiles = Grid<int, kSide>;  // 0 where there is none

    struct Slide {
        CellMove move;
        int number;  // before any merge
        bool merges;
    };

    explicit NumberBoard(engine::Random& random, const Tiles& tiles = {}) : random(random), tiles(tiles) {}

    int at(Cell cell) const { return tiles[cell]; }
    int score() const { return mergeCount / 2; }
    bool isWon() const;
    // Full, and no two neighbours are equal.
    bool isStuck() const;

    // Empty when nothing could move. A tile made by a merge does not merge again in the same slide.
    std::vector<Slide> slide(Direction direction);
    // Puts a 2, or now and then a 4, on an empty cell. There is one after every slide that moved a tile.
    Cell addTile();

private:
    void slideLine(Cell edge, Direction inwards, std::vector<Slide>& slides);

    engine::Random& random;
    Tiles tiles;
    int mergeCount = 0;
};

}  // namespace mivu
