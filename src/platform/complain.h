#pragma once

#include <cstdio>
#include <string>

namespace platform {

// One line on stderr.
inline void complain(const std::string& message) {
    std::fprintf(stderr, "mivu: %s\n", message.c_str());
}

}  // namespace platform
