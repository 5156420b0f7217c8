#include "cpu_meter.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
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
    return cpu / std::chrono::duration<double>(std::chrono::steady_clock::now() - wallAtStart).count();
}

ChildProgram::ChildProgram(std::vector<std::string> command) {
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("cannot make a pipe");
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&files, pipe[0]);
    const int error = posix_spawnp(&process, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    close(pipe[1]);
    output = fdopen(pipe[0], "r");
    if (error) {
        process = 0;
        throw std::runtime_error("cannot start " + command[0]);
    }
}

ChildProgram::~ChildProgram() {
    if (process != 0) {
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }
    if (output) fclose(output);
}

std::string ChildProgram::readLine() {
    std::string line;
    for (int character; (character = std::fgetc(output)) != EOF && character != '\n';)
        line += static_cast<char>(character);
    return line;
}

void ChildProgram::stop() {
    kill(process, SIGTERM);
    waitpid(process, nullptr, 0);
    process = 0;
}

}  // namespace bench
