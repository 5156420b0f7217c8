/*
 * Tells the time both as a running count of seconds and as the fields of a local clock.
 */
#pragma once

#include <cstdint>

namespace engine {

struct LocalTime {
    int dayOfYear = 0;  // 0 is 1 January
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;

    // Seconds since 1970.
    virtual int64_t now() const = 0;
    virtual LocalTime localTime() const = 0;
};

}  // namespace engine
