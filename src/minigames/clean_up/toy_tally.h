#pragma once

#include <functional>

namespace mivu {

// Turns tidied toys into points. After four toys a coin is flipped: the point comes at once, or three toys
// later.
class ToyTally {
public:
    // Counts the toys picked up in one frame, and says whether they earned a point.
    bool add(int toys, const std::function<bool()>& winsCoinFlip);

private:
    int toysSincePoint = 0;
    bool pointDeferred = false;
    int deferMark = 0;  // the count at which the flip was lost
};

}  // namespace mivu
