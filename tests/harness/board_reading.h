#pragma once

#include <cctype>

#include "harness/harness.h"
#include "minigames/grid.h"

// What the board games' bots and tests share.
namespace harness {

// A sprite as the player sees it.
struct Piece {
    std::string name;  // of its picture, without folder or extension
    engine::Vec2 position;
    float opacity;
};

// The visible sprites from this folder of pictures that are this wide, in drawing order.
std::vector<Piece> piecesOf(const Harness& game, std::string_view folder, float width);

mivu::Cell cellAt(const mivu::GridLayout& layout, engine::Vec2 point);

void swipe(Harness& game, engine::Vec2 from, mivu::Direction direction, float length = 60);

// A board written as it is seen, top row first and standing on row 0. A digit is that value, anything else 0.
template <class Grid>
Grid gridOf(const std::vector<std::string>& rows) {
    Grid grid;
    for (mivu::Cell cell : Grid::kCells) {
        if (cell.row >= std::ssize(rows)) break;
        const char sign = rows.rbegin()[cell.row].at(static_cast<size_t>(cell.column));
        if (std::isdigit(sign)) grid[cell] = static_cast<decltype(grid.values)::value_type>(sign - '0');
    }
    return grid;
}

// What a rule class holds.
template <class Grid>
Grid contentsOf(const auto& board) {
    Grid grid;
    for (mivu::Cell cell : Grid::kCells) grid[cell] = board.at(cell);
    return grid;
}

inline constexpr mivu::Direction kDirections[] = {mivu::Direction::Left, mivu::Direction::Down,
                                                  mivu::Direction::Right, mivu::Direction::Up};

}  // namespace harness
