#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

namespace bench {

// The benchmark's windows do not wait for the display, which a virtual one does not pace: the pacer does.
inline constexpr int kVsync = 0;
inline constexpr double kFrameInterval = 1.0 / 60;

// Keeps time as the game's own loop does: sleeps until a frame is due, then says how many steps are due.
class FramePacer {
public:
    explicit FramePacer(double seconds = kFrameInterval)
        : interval(std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(seconds))) {}

    int await() {
        std::this_thread::sleep_until(due);
        const Steady::time_point now = Steady::now();
        due = std::max(due, now - (kMostStepsAtOnce - 1) * interval);
        int steps = 0;
        for (; due <= now; due += interval) ++steps;
        return steps;
    }

private:
    using Steady = std::chrono::steady_clock;
    static constexpr int kMostStepsAtOnce = 5;

    Steady::duration interval;
    Steady::time_point due = Steady::now();
};

}  // namespace bench
