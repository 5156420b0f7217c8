/*
 * Starts a program with its standard output joined to a pipe, reads that pipe by lines, and ends
 * the program with SIGTERM on request or SIGKILL on destruction. A process of 0 means that no
 * child is left to signal or reap.
 */
#include "child_program.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace bench {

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
    // With the parent's copy of the write end open, reading would never meet the end of the
    // output.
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
    // A reaped pid may be given to another process, so the destructor must not signal it.
    process = 0;
}

}  // namespace bench
