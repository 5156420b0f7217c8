#pragma once

#include <algorithm>

namespace mivu {

// How fast obstacles come. The travel time is the shorter, so one block is gone before the next comes.
struct Pace {
    double travelTime;
    double spawnInterval;

    // Takes the same step off both, until the travel time is down to its floor.
    void quicken(double step, double shortestTravel) {
        const double gain = std::min(step, travelTime - shortestTravel);
        travelTime -= gain;
        spawnInterval -= gain;
    }
};

}  // namespace mivu
