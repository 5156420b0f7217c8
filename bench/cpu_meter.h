#pragma once

#include <sys/types.h>

#include <chrono>

namespace bench {

// What the scheduler has counted so far for every thread of a process, in seconds.
double cpuSeconds(pid_t process);

// The CPU that a process uses per wall second, in cores, from its making on.
class CpuMeter {
public:
    explicit CpuMeter(pid_t process);
    double cores() const;

private:
    pid_t process;
    double cpuAtStart;
    std::chrono::steady_clock::time_point wallAtStart = std::chrono::steady_clock::now();
};

}  // namespace bench
