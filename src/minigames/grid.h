#pragma once

#include <array>
#include <cstddef>

#include "minigames/swipe.h"

namespace mivu {

// A place on a board. Column 0 is on the left and row 0 at the bottom.
struct Cell {
    int column = 0;
    int row = 0;

    constexpr Cell operator+(Cell other) const { return {column + other.column, row + other.row}; }
    constexpr bool operator==(const Cell&) const = default;

    // The neighbour on that side, which may lie off the board.
    constexpr Cell towards(Direction direction) const {
        constexpr Cell kSteps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        return *this + kSteps[static_cast<std::size_t>(direction)];
    }
};

// One value for each cell of a board.
template <class T, int Columns, int Rows = Columns>
struct Grid {
    // Row by row, from the lower left.
    static constexpr std::array<Cell, Columns* Rows> kCells = [] {
        std::array<Cell, Columns * Rows> cells;
        for (int index = 0; Cell & cell : cells) {
            cell = {index % Columns, index / Columns};
            ++index;
        }
        return cells;
    }();

    static constexpr bool contains(Cell cell) {
        return cell.column >= 0 && cell.column < Columns && cell.row >= 0 && cell.row < Rows;
    }
    static constexpr std::size_t indexOf(Cell cell) {
        return static_cast<std::size_t>(cell.row * Columns + cell.column);
    }

    constexpr T& operator[](Cell cell) { return values[indexOf(cell)]; }
    constexpr const T& operator[](Cell cell) const { return values[indexOf(cell)]; }
    constexpr bool operator==(const Grid&) const = default;

    std::array<T, Columns * Rows> values{};  // in the order of kCells
};

// Something on a board went from one cell to another.
struct CellMove {
    Cell from;
    Cell to;
};

// Where the cells of an evenly spaced board lie on the screen.
struct GridLayout {
    engine::Vec2 firstCentre;
    float pitch;

    constexpr engine::Vec2 centreOf(Cell cell) const {
        return firstCentre + engine::Vec2{cell.column, cell.row} * pitch;
    }
    // Neighbours share their border.
    constexpr engine::Rect areaOf(Cell cell) const {
        return engine::Rect::around(centreOf(cell), {pitch, pitch});
    }
};

}  // namespace mivu
