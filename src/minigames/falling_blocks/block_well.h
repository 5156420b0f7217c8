#pragma once

#include "engine/random.h"
#include "minigames/grid.h"

namespace mivu {

// The kinds of piece, by the letter that each resembles. Their numbers name their pictures.
enum class Block { None, I, J, L, O, S, Z, T };

// The rules of FallingBlocks: the settled stack, and the one piece that falls onto it.
class BlockWell {
public:
    static constexpr int kColumns = 10;
    static constexpr int kShownRows = 20;
    // Pieces enter in the two rows above those shown.
    using Stack = Grid<Block, kColumns, kShownRows + 2>;

    explicit BlockWell(engine::Random& random, const Stack& stack = {});

    // Settled or falling.
    Block at(Cell cell) const;
    // The stack has reached the top shown row, and the game is lost.
    bool isFull() const;

    // Where there is no room, these two do nothing and answer false.
    bool shift(Direction direction);
    bool rotate();
    // The piece drops one row. If it cannot, it settles, full rows go, and the next piece enters.
    // Returns how many rows went.
    int fall();

private:
    struct Piece {
        Block kind;
        Cell box;  // the lower-left cell of the square in which it turns
        int boxSide;
        std::array<Cell, 4> offsets;
    };

    void spawnTile();
    // Settles the piece where it is. Returns how many rows went.
    int checkGrid();
    bool moveIfFree(const Piece& moved);
    int blocksInRow(int row) const;
    int clearFullRows();

    engine::Random& random;
    Stack stack;
    Piece piece{};
};

}  // namespace mivu
