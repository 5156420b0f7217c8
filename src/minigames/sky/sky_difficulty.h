#pragma once

#include "minigames/contact/pace.h"

namespace mivu {

// How hard the flight is. It only ever gets harder.
struct SkyDifficulty {
    Pace pace{.travelTime = 2.8, .spawnInterval = 2.85};
    double gapFactor = 3;  // the gap, in heights of the ball's picture
    bool pipesBob = false;

    // Called before each pair of pipes.
    void advance(int score);
};

}  // namespace mivu
