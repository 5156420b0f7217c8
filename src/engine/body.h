#pragma once

#include <optional>

#include "engine/geometry.h"

namespace engine {

// An upright box on a node: centred on the node's content whatever its anchor, and scaled with it.
// Bodies report that they touch; they never push each other.
struct Body {
    enum class Shape {
        Box,
        EdgeBox,  // only its border is solid
    };

    Shape shape = Shape::Box;
    Size size;
    float border = 0;      // of an edge box
    bool dynamic = false;  // moved by its velocity and the world's gravity
    Vec2 velocity;
    uint32_t collisionBitmask = 0;    // the game's own, to tell bodies apart
    uint32_t contactTestBitmask = 1;  // two bodies are tested when theirs share a bit

    // Where the last step left it. Reset it to jump somewhere without touching what lies on the way.
    std::optional<Vec2> sweptFrom;
};

}  // namespace engine
