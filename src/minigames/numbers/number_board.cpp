/*
 * Holds the tiles and works out a slide one line at a time. slide finds the cells along the edge
 * that the tiles move towards, and slideLine walks inwards from each, changing the tiles at once
 * and recording the moves for the caller to show.
 */
#include "minigames/numbers/number_board.h"

#include <algorithm>
#include <utility>

namespace mivu {
namespace {

constexpr int kWinningNumber = 2048;
constexpr int kNewTilesPerFour = 10;

Direction opposite(Direction direction) {
    using enum Direction;
    // Indexed by the enum's value, so this holds only while Direction runs Left, Right, Down, Up.
    constexpr Direction kOpposites[] = {Right, Left, Up, Down};
    return kOpposites[static_cast<int>(direction)];
}

}  // namespace

bool NumberBoard::isWon() const {
    return std::ranges::count(tiles.values, kWinningNumber) > 0;
}

bool NumberBoard::isStuck() const {
    const auto matches = [&](Cell cell, Direction side) {
        return Tiles::contains(cell.towards(side)) && tiles[cell.towards(side)] == tiles[cell];
    };
    // Looking right and up is enough, since each neighbouring pair is then met once, from its left
    // or lower cell.
    return std::ranges::none_of(Tiles::kCells, [&](Cell cell) {
        return tiles[cell] == 0 || matches(cell, Direction::Right) || matches(cell, Direction::Up);
    });
}

std::vector<NumberBoard::Slide> NumberBoard::slide(Direction direction) {
    std::vector<Slide> slides;
    for (Cell cell : Tiles::kCells) {
        if (!Tiles::contains(cell.towards(direction))) slideLine(cell, opposite(direction), slides);
    }
    return slides;
}

void NumberBoard::slideLine(Cell edge, Direction inwards, std::vector<Slide>& slides) {
    Cell target = edge;  // the outermost cell that may still take a tile
    for (Cell source = edge.towards(inwards); Tiles::contains(source); source = source.towards(inwards)) {
        const int number = tiles[source];
        if (number == 0) continue;
        if (tiles[target] != 0 && tiles[target] != number) target = target.towards(inwards);
        // A tile that stays put would otherwise be compared with itself and counted as a merge.
        if (target == source) continue;

        const bool merges = tiles[target] == number;
        tiles[target] += std::exchange(tiles[source], 0);
        slides.push_back({{source, target}, number, merges});
        if (merges) {
            ++mergeCount;
            // Moving past the merged tile keeps it out of further merges: 2 2 2 2 becomes 4 4, not
            // 8.
            target = target.towards(inwards);
        }
    }
}

Cell NumberBoard::addTile() {
    Cell cell;
    // Draws until it hits an empty cell, so it would never return on a full board. A slide that
    // moved a tile leaves at least one cell empty.
    do {
        cell = {random.below(kSide), random.below(kSide)};
    } while (tiles[cell] != 0);
    tiles[cell] = random.below(kNewTilesPerFour) == 0 ? 4 : 2;
    return cell;
}

}  // namespace mivu
