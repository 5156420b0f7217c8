#include "platform/copying_swaps.h"

#include <GL/glx.h>
#include <SDL.h>

#include <array>
#include <string>
#include <string_view>

#include "platform/x_error_trap.h"

namespace platform {
namespace {

// GLX is SDL's to load, so its functions are asked of SDL rather than linked.
template <class Function>
Function* glx(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

bool onX11() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) == "x11";
}

// The visual of the first double-buffered window configuration that swaps by copying, or 0. It has the
// screen's own depth, as SDL's choice would: a deeper one would let a compositor see through the window.
VisualID copyingVisual(Display* display, const engine::SurfaceAttributes& attributes) {
    auto* choose = glx<decltype(glXChooseFBConfig)>("glXChooseFBConfig");
    auto* visualOf = glx<decltype(glXGetVisualFromFBConfig)>("glXGetVisualFromFBConfig");
    auto* queryExtensions = glx<decltype(glXQueryExtensionsString)>("glXQueryExtensionsString");
    if (!choose || !visualOf || !queryExtensions) return 0;
    const char* extensions = queryExtensions(display, DefaultScreen(display));
    if (!extensions || std::string_view(extensions).find("GLX_OML_swap_method") == std::string_view::npos)
        return 0;
    // clang-format off
    const std::array wanted{GLX_DRAWABLE_TYPE, GLX_WINDOW_BIT, GLX_RENDER_TYPE, GLX_RGBA_BIT,
                            GLX_X_RENDERABLE, True, GLX_DOUBLEBUFFER, True,
                            GLX_RED_SIZE, attributes.red, GLX_GREEN_SIZE, attributes.green,
                            GLX_BLUE_SIZE, attributes.blue, GLX_ALPHA_SIZE, attributes.alpha,
                            GLX_DEPTH_SIZE, attributes.depth, GLX_STENCIL_SIZE, attributes.stencil,
                            GLX_SWAP_METHOD_OML, GLX_SWAP_COPY_OML, int(None)};
    // clang-format on
    int count = 0;
    GLXFBConfig* configs = choose(display, DefaultScreen(display), wanted.data(), &count);
    VisualID visual = 0;
    for (int nth = 0; nth < count && visual == 0; ++nth) {
        if (XVisualInfo* info = visualOf(display, configs[nth])) {
            if (info->depth == DefaultDepth(display, DefaultScreen(display))) visual = info->visualid;
            XFree(info);
        }
    }
    if (configs) XFree(configs);
    return visual;
}

}  // namespace

bool preferCopyingSwaps(const engine::SurfaceAttributes& attributes) {
    if (!onX11() || SDL_getenv(SDL_HINT_VIDEO_X11_WINDOW_VISUALID)) return false;
    // Loading GL makes a context of SDL's, which a broken driver fails with an error from the display.
    const XErrorTrap trap;
    if (SDL_GL_LoadLibrary(nullptr) != 0) return false;
    VisualID visual = 0;
    // SDL's own connection to the display is not to be had before its window is.
    if (Display* display = XOpenDisplay(nullptr)) {
        visual = copyingVisual(display, attributes);
        XCloseDisplay(display);
    }
    SDL_GL_UnloadLibrary();
    if (visual == 0 || trap.caught(nullptr)) return false;
    SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, std::to_string(visual).c_str());
    return true;
}

void forgetCopyingSwaps() {
    SDL_ResetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID);
}

bool swapsByCopying() {
    if (!onX11()) return false;
    auto* currentDisplay = glx<decltype(glXGetCurrentDisplay)>("glXGetCurrentDisplay");
    auto* currentDrawable = glx<decltype(glXGetCurrentDrawable)>("glXGetCurrentDrawable");
    auto* queryDrawable = glx<decltype(glXQueryDrawable)>("glXQueryDrawable");
    auto* choose = glx<decltype(glXChooseFBConfig)>("glXChooseFBConfig");
    auto* attribute = glx<decltype(glXGetFBConfigAttrib)>("glXGetFBConfigAttrib");
    if (!currentDisplay || !currentDrawable || !queryDrawable || !choose || !attribute) return false;
    Display* display = currentDisplay();
    const GLXDrawable drawable = currentDrawable();
    if (!display || !drawable) return false;
    unsigned id = 0;
    queryDrawable(display, drawable, GLX_FBCONFIG_ID, &id);
    const std::array wanted{GLX_FBCONFIG_ID, int(id), int(None)};
    int count = 0;
    GLXFBConfig* configs = id ? choose(display, DefaultScreen(display), wanted.data(), &count) : nullptr;
    int method = 0;
    if (configs && count > 0) attribute(display, configs[0], GLX_SWAP_METHOD_OML, &method);
    if (configs) XFree(configs);
    return method == GLX_SWAP_COPY_OML;
}

}  // namespace platform
