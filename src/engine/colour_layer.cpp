/*
 * Draws a plain rectangle from the node's own origin, fading its colour by the current opacity at
 * each draw.
 */
#include "engine/colour_layer.h"

#include "engine/painter.h"

namespace engine {

Ref<ColourLayer> ColourLayer::create(Colour colour, Size size) {
    auto layer = std::make_shared<ColourLayer>();
    layer->colour = colour;
    layer->size = size;
    return layer;
}

void ColourLayer::draw(const Painter& painter) const {
    painter.fill({{}, size}, colour.faded(opacity));
}

}  // namespace engine
