#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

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

// Another program, whose output is read line by line. It is killed if it outlives this object.
class ChildProgram {
public:
    explicit ChildProgram(std::vector<std::string> command);
    ChildProgram(const ChildProgram&) = delete;
    ~ChildProgram();

    pid_t pid() const { return process; }
    // Waits for the next line; empty once the program has closed its output.
    std::string readLine();
    // Asks it to quit, and waits until it has.
    void stop();

private:
    pid_t process = 0;
    FILE* output = nullptr;
};

}  // namespace bench
