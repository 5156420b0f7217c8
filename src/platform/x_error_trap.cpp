/*
 * Replaces Xlib's process-wide error handler for the life of a trap; since such a handler is a
 * plain function with no user pointer, the count and the first error's text live in file-level
 * variables.
 */
#include "platform/x_error_trap.h"

#include <SDL_syswm.h>

#include <array>

namespace platform {
namespace {

// Only the thread that makes the window talks to the display while a trap lives.
XErrorHandler previous = nullptr;
int errorsCaught = 0;
std::string firstError;

int noteError(Display* display, XErrorEvent* error) {
    if (errorsCaught++ > 0) return 0;
    std::array<char, 256> text{};
    XGetErrorText(display, error->error_code, text.data(), int(text.size()));
    firstError = std::string(text.data()) + ", to request " + std::to_string(error->request_code) + "." +
                 std::to_string(error->minor_code);
    return 0;
}

}  // namespace

XErrorTrap::XErrorTrap() {
    errorsCaught = 0;
    firstError.clear();
    previous = XSetErrorHandler(noteError);
}

XErrorTrap::~XErrorTrap() {
    XSetErrorHandler(previous);
}

bool XErrorTrap::caught(SDL_Window* window) const {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // Errors come back some time after their requests, so XSync waits until the server has handled
    // all of them before the count is read.
    if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
        XSync(info.info.x11.display, False);
    return errorsCaught > 0;
}

std::string XErrorTrap::what() const {
    return firstError;
}

}  // namespace platform
