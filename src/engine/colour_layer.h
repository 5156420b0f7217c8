#pragma once

#include "engine/node.h"

namespace engine {

// A rectangle of one colour, anchored at its lower-left corner.
class ColourLayer : public Node {
public:
    static Ref<ColourLayer> create(Colour colour, Size size);

    Colour colour;

private:
    void draw(const Painter& painter) const override;
};

}  // namespace engine
