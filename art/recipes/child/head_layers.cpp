/*
 * Converts the game's placements, whose y runs up from the bottom of the body's canvas, into
 * picture pixels and SVG transforms.
 */
#include "recipes/child/head_layers.h"

#include <sstream>

#include "recipes/child/rig.h"

namespace art {

Point pixelAt(const Svg& drawing, const mivu::Placement& placement) {
    Point corner;
    std::istringstream(drawing.attribute("", "viewBox")) >> corner.x >> corner.y;
    return {placement.x - corner.x, kBodyHeight - placement.y - corner.y};
}

std::string moveBetween(const mivu::Placement& drawnAt, const mivu::Placement& shownAt) {
    // SVG applies these from the right: the drawn point goes to the origin, the picture is turned
    // there, then moved to its new place.
    return translate(shownAt.x, kBodyHeight - shownAt.y) + " rotate(" + number(shownAt.rotation) + ") " +
           translate(-drawnAt.x, drawnAt.y - kBodyHeight);
}

}  // namespace art
