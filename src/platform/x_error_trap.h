#pragma once

#include <SDL.h>

#include <string>

namespace platform {

// Xlib ends the process at any error it is sent, and a GL driver that cannot be loaded earns one while SDL
// makes a GL context on X11. While a trap lives, such errors are only noted, so that the window can be made
// again without GL. One lives at a time. Elsewhere than on X11 it catches nothing.
class XErrorTrap {
public:
    XErrorTrap();
    XErrorTrap(const XErrorTrap&) = delete;
    ~XErrorTrap();

    // Whether an error has come, after waiting for any still under way to the window's display.
    bool caught(SDL_Window* window) const;
    // The first, in words.
    std::string what() const;
};

}  // namespace platform
