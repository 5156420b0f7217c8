#pragma once

#include "catalogue/child_codes.h"

namespace mivu {

// One child's blinking: the eyes are open for so many ticks, then closed for one.
class BlinkTimer {
public:
    static constexpr double kTickSeconds = 0.5;

    explicit BlinkTimer(int openTicks = 8) : openTicks(openTicks) {}

    // The eyes to show until the next tick.
    EyeState tick(EyeState openEyes = EyeState::Base) {
        blinkTicks = (blinkTicks + 1) % (openTicks + 1);
        return blinkTicks == 0 ? EyeState::Closed : openEyes;
    }

private:
    int openTicks;
    int blinkTicks = 0;
};

}  // namespace mivu
