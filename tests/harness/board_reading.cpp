/*
 * Turns visible sprites into pieces, points into cells and directions into short drags, so that
 * board games can be read and played through the screen.
 */
#include "harness/board_reading.h"

namespace harness {

std::vector<Piece> piecesOf(const Harness& game, std::string_view folder, float width) {
    std::vector<Piece> pieces;
    for (const auto& sprite : game.all<engine::Sprite>()) {
        if (sprite->size.width != width || sprite->picture().find(folder) == std::string::npos) continue;
        pieces.push_back(
            {std::filesystem::path(sprite->picture()).stem(), sprite->position, sprite->opacity});
    }
    return pieces;
}

mivu::Cell cellAt(const mivu::GridLayout& layout, engine::Vec2 point) {
    // Rounds to the nearest centre without clamping, so a point beyond the board gives a cell
    // outside it.
    const engine::Vec2 steps = (point - layout.firstCentre) * (1 / layout.pitch);
    return {static_cast<int>(std::lround(steps.x)), static_cast<int>(std::lround(steps.y))};
}

void swipe(Harness& game, engine::Vec2 from, mivu::Direction direction, float length) {
    // With the start as first centre and the length as pitch, the neighbouring cell's centre is
    // where the swipe ends.
    game.drag(from, mivu::GridLayout{from, length}.centreOf(mivu::Cell{}.towards(direction)), 2);
}

}  // namespace harness
