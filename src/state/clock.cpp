#include "state/clock.h"

#include "engine/services.h"

namespace mivu {

GameTime secondsOfYear() {
    const engine::LocalTime now = engine::wallClock().localTime();
    return now.dayOfYear * kSecondsPerDay + now.hour * 3600 + now.minute * 60 + now.second;
}

bool isDueAgain(GameTime last) {
    const GameTime now = secondsOfYear();
    // The clock has no year, so a stored time ahead of now means New Year has passed.
    return now < last || now >= last + kSecondsPerDay;
}

}  // namespace mivu
