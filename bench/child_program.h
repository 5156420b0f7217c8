#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

namespace bench {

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
