#pragma once

#include <string>

#include "engine/geometry.h"

namespace bench {

// What a window costs while it is left alone.
struct Cost {
    double cores = 0;              // CPU of the whole process per wall second
    double presentsPerSecond = 0;  // frames shown
    double fill = 0;               // pixels filled per frame shown, in screens
};

// A bare program that presents one full-window opaque texture at the game's frame rate, over that time, with
// the renderer of that name.
Cost measureBareLoop(engine::Size window, double seconds, const std::string& renderer);

}  // namespace bench
