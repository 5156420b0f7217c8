/*
 * Judges by the whole local hour alone, so 22:59 is day and 6:59 is night.
 */
#include "home/scenery/is_night.h"

#include "engine/services.h"

namespace mivu {

bool IsNight() {
    constexpr int kFirstDayHour = 7;
    constexpr int kLastDayHour = 22;
    const int hour = engine::wallClock().localTime().hour;
    return hour < kFirstDayHour || hour > kLastDayHour;
}

}  // namespace mivu
