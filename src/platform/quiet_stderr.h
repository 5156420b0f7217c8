#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace platform {

// While it lives, stderr leads nowhere. The system's sound and display libraries print a page of their own
// about every device they try in vain.
class QuietStderr {
public:
    QuietStderr() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        saved = dup(STDERR_FILENO);
        if (saved >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietStderr(const QuietStderr&) = delete;
    ~QuietStderr() {
        if (saved < 0) return;
        dup2(saved, STDERR_FILENO);
        close(saved);
    }

private:
    int saved = -1;
};

}  // namespace platform
