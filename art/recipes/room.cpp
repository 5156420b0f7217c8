/*
 * Builds a room by placing the ordered drawing of each piece on a blank scene, lowest z first so
 * that higher pieces cover it.
 */
#include "recipes/room.h"

#include <algorithm>

namespace art {

using mivu::kSceneSize;

Svg drawRoom(const Bakery& bakery, mivu::Room room, const mivu::Household& household) {
    std::vector pieces = mivu::roomPieces(room, household, mivu::Touchables::Drawn);
    // Stable, so pieces of equal z keep the order in which roomPieces lists them.
    std::ranges::stable_sort(pieces, {}, &mivu::SceneryPiece::z);
    Svg scene = Svg::blank(kSceneSize.width, kSceneSize.height);
    for (const mivu::SceneryPiece& piece : pieces) {
        const Svg& drawing = bakery.drawingOf(piece.picture);
        const double left = piece.position.x - drawing.width() * piece.anchor.x;
        // Measured up from the scene's floor: y 50, height 100 and anchor 0.5 give 100, which is
        // subtracted from the scene's height below, as SVG's y runs down.
        const double top = piece.position.y + drawing.height() * (1 - piece.anchor.y);
        scene.placeCanvas(drawing, translate(left, kSceneSize.height - top));
    }
    return scene;
}

}  // namespace art
