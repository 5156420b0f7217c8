/*
 * Adds up the time that a process's threads have spent on a CPU, and divides its growth since the
 * meter was made by the wall time passed.
 */
#include "cpu_meter.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace bench {

double cpuSeconds(pid_t process) {
    constexpr double kNanosecond = 1e-9;
    double nanoseconds = 0;
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(process) + "/task";
    // A thread may end while it is being read; what it used then goes uncounted.
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        // The first number in schedstat is the thread's time on a CPU, in nanoseconds.
        std::ifstream schedstat(task.path() / "schedstat");
        double onCpu = 0;
        if (schedstat >> onCpu) nanoseconds += onCpu;
    }
    if (error) throw std::runtime_error("cannot read " + tasks.string());
    return nanoseconds * kNanosecond;
}

CpuMeter::CpuMeter(pid_t process) : process(process), cpuAtStart(cpuSeconds(process)) {}

double CpuMeter::cores() const {
    const double cpu = cpuSeconds(process) - cpuAtStart;
    // Threads add up, so 3 CPU seconds in 2 wall seconds give 1.5.
    return cpu / std::chrono::duration<double>(std::chrono::steady_clock::now() - wallAtStart).count();
}

}  // namespace bench
