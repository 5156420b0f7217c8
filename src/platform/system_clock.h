/*
 * Takes the time from the system, as whole seconds, and breaks that same moment down in the
 * machine's own time zone.
 */
#pragma once

#include <ctime>

#include "engine/backend/clock.h"

namespace platform {

class SystemClock : public engine::Clock {
public:
    int64_t now() const override { return std::time(nullptr); }

    engine::LocalTime localTime() const override {
        const std::time_t time = now();
        std::tm local{};
        localtime_r(&time, &local);
        return {local.tm_yday, local.tm_hour, local.tm_min, local.tm_sec};
    }
};

}  // namespace platform
