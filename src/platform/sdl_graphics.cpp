#include "platform/sdl_graphics.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/complain.h"
#include "platform/copying_swaps.h"
#include "platform/png_size.h"
#include "platform/quiet_stderr.h"
#include "platform/start_refused.h"
#include "platform/x_error_trap.h"

namespace platform {
namespace {

constexpr int kTitleBarAllowance = 48;
constexpr float kHiDpiFrom = 1.15F;  // pixels to the design unit
constexpr float kHiDpiDensity = 2;
constexpr const char* kHiDpiFolder = "2x";
constexpr const char* kIcon = "Icon.png";
constexpr std::string_view kSoftwareRenderer = "software";
constexpr Uint8 kFullColour = 255;
// Far below what could move a texel to another pixel.
constexpr float kHairOfAPixel = 1e-3F;

// A display that is there may turn a new program away for a moment when the machine is busy.
constexpr auto kDisplayRetryPause = std::chrono::milliseconds(300);

// Empty once the video system has started on a display; else why not, in SDL's own words where it has
// some. SDL falls back on drivers that draw nowhere. Nobody can play in those, unless they asked for one.
std::string startVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return SDL_GetError();
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy" && driver != "evdev"))
        return "";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return "SDL has only its video driver " + std::string(driver) + ", which draws nowhere";
}

// A display that is named is most likely there, and only busy, so it is asked once more. Asked for by
// name, its own driver says why it fails, where SDL would fall back on another.
void startVideoOnADisplay() {
    std::string why = startVideo();
    if (why.empty()) return;
    const char* x11 = SDL_getenv("DISPLAY");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    const char* display = x11 && *x11 ? x11 : wayland && *wayland ? wayland : nullptr;
    if (!display) throw StartRefused(Refusal::NoRenderer, "there is no display to open a window on: " + why);
    std::this_thread::sleep_for(kDisplayRetryPause);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, display == x11 ? "x11" : "wayland");
    why = startVideo();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!why.empty())
        throw StartRefused(Refusal::NoRenderer,
                           "cannot open a window on the display " + std::string(display) + ": " + why);
}

}  // namespace

SdlGraphics::SdlGraphics(std::filesystem::path assets, engine::Device& device, engine::Size natural,
                         std::optional<engine::Size> size, FrameKeeping keeping)
    : assets(std::move(assets)), device(device), natural(natural), requested(size), keeping(keeping) {}

SdlGraphics::~SdlGraphics() {
    decoders.stop();
    decoding.clear();
    textures.clear();
    renderer.reset();
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

engine::Size SdlGraphics::fittingSize() const {
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return natural;
    const float scale =
        std::min({1.0F, float(room.w) / natural.width, float(room.h - kTitleBarAllowance) / natural.height});
    return {std::round(natural.width * scale), std::round(natural.height * scale)};
}

void SdlGraphics::openWindow(const std::string& title, const engine::SurfaceAttributes& attributes) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // A finger arrives as the mouse, and only as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    std::string withoutGl;
    {
        const QuietStderr quiet;
        startVideoOnADisplay();
        SDL_StopTextInput();

        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
        const engine::Size size = requested.value_or(fittingSize());
        withoutGl = openGlWindow(title, size, attributes);
        if (!withoutGl.empty()) openSoftwareWindow(title, size);
    }
    if (!withoutGl.empty())
        complain("OpenGL cannot be used (" + withoutGl + "), so the window draws in software");
    SDL_RenderSetVSync(renderer.get(), 1);
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, kFullColour);  // black, as every frame starts
    IMG_Init(IMG_INIT_PNG);  // here, before any thread could race to do it
    if (const Surface icon{pngSize(assets / kIcon) ? IMG_Load((assets / kIcon).c_str()) : nullptr})
        SDL_SetWindowIcon(window.get(), icon.get());
    measure();
}

SDL_Window* SdlGraphics::createWindow(const std::string& title, engine::Size size, Uint32 kind) {
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  int(size.width), int(size.height), SDL_WINDOW_ALLOW_HIGHDPI | kind));
    return window.get();
}

// A window that swaps by copying is asked for first, and one as SDL would make it after that.
std::string SdlGraphics::openGlWindow(const std::string& title, engine::Size size,
                                      const engine::SurfaceAttributes& attributes) {
    const bool copying = keeping == FrameKeeping::WindowWhereItCan && preferCopyingSwaps(attributes);
    std::string why = tryGlWindow(title, size);
    forgetCopyingSwaps();
    if (!why.empty() && copying) why = tryGlWindow(title, size);
    windowKeeps = renderer && copying && swapsByCopying();
    return why;
}

std::string SdlGraphics::tryGlWindow(const std::string& title, engine::Size size) {
    const XErrorTrap trap;
    makeGlWindow(title, size);
    std::string why = trap.caught(window.get()) ? trap.what() : renderer ? "" : SDL_GetError();
    if (!why.empty()) {
        renderer.reset();
        window.reset();
    }
    return why;
}

// Asking for OpenGL at once spares SDL from making the window a second time. With no flags, SDL tries the
// accelerated renderers first and its software one last.
void SdlGraphics::makeGlWindow(const std::string& title, engine::Size size) {
    if (createWindow(title, size, SDL_WINDOW_OPENGL)) renderer.reset(SDL_CreateRenderer(window.get(), -1, 0));
}

// A GL driver that failed may have left its context half made, so nothing of GL is touched again.
void SdlGraphics::openSoftwareWindow(const std::string& title, engine::Size size) {
    int software = -1;
    for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(index, &info) == 0 && std::string_view(info.name) == kSoftwareRenderer)
            software = index;
    }
    if (software >= 0 && createWindow(title, size, 0))
        renderer.reset(SDL_CreateRenderer(window.get(), software, 0));
    if (!renderer) {
        throw StartRefused(Refusal::NoRenderer,
                           std::string("no renderer can draw in a window here, not even in software: ") +
                               (software < 0 ? "SDL has no software renderer" : SDL_GetError()));
    }
}

void SdlGraphics::measure() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    pixels = {std::max(width, 1), std::max(height, 1)};
}

engine::Size SdlGraphics::windowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return {width, height};
}

engine::LoadedTexture SdlGraphics::reserve(engine::Size size, float density) {
    return {++lastId, {size.width / density, size.height / density}, size_t(size.width * size.height) * 4};
}

void SdlGraphics::upload(engine::TextureId id, SDL_Surface* surface) {
    if (surface) textures[id].reset(SDL_CreateTextureFromSurface(renderer.get(), surface));
}

// A screen needs only its pictures' sizes until it is drawn, so they are all decoded side by side meanwhile.
engine::LoadedTexture SdlGraphics::startLoading(const std::filesystem::path& asset, float density) {
    const std::filesystem::path file = assets / asset;
    const std::optional<PngInfo> info = pngInfo(file);
    if (!info) return {};
    engine::LoadedTexture texture = reserve(info->size, density);
    texture.coverage = info->coverage;
    const auto decode = [file] {
        Surface surface(IMG_Load(file.c_str()));
        SDL_TLSCleanup();  // SDL frees its error text by itself only on threads of its own making
        return surface;
    };
    decoding[texture.id] = {asset.string(), decoders.run(decode)};
    return texture;
}

// Each picture is uploaded as soon as it is decoded, while the others are still being decoded.
void SdlGraphics::finishLoading() {
    while (!decoding.empty()) {
        bool uploaded = false;
        for (auto next = decoding.begin(); next != decoding.end();) {
            if (next->second.surface.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                ++next;
                continue;
            }
            const Surface surface = next->second.surface.get();
            if (!surface) device.reportMissing(next->second.asset);  // broken past its header
            upload(next->first, surface.get());
            next = decoding.erase(next);
            uploaded = true;
        }
        if (!uploaded) decoding.begin()->second.surface.wait();
    }
}

engine::LoadedTexture SdlGraphics::loadPicture(const std::string& asset) {
    if (std::max(pixels.width / natural.width, pixels.height / natural.height) >= kHiDpiFrom) {
        const engine::LoadedTexture dense =
            startLoading(kHiDpiFolder / std::filesystem::path(asset), kHiDpiDensity);
        if (dense.id != engine::kNoTexture) return dense;
    }
    return startLoading(asset, 1);
}

engine::LoadedTexture SdlGraphics::loadMask(const engine::Mask& mask) {
    std::vector<uint32_t> white(mask.alpha.size());
    std::ranges::transform(mask.alpha, white.begin(), [](uint32_t alpha) { return alpha << 24 | 0xFFFFFF; });
    const Surface surface{SDL_CreateRGBSurfaceWithFormatFrom(white.data(), mask.width, mask.height, 32,
                                                             mask.width * 4, SDL_PIXELFORMAT_ARGB8888)};
    const engine::LoadedTexture texture = reserve({mask.width, mask.height}, 1);
    upload(texture.id, surface.get());
    return texture;
}

// SDL's own software renderer rounds a part of a picture to whole texels, so the part would shift.
bool SdlGraphics::drawsPartsExactly() const {
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer.get(), &info) == 0 &&
           !(info.flags & SDL_RENDERER_SOFTWARE);
}

void SdlGraphics::release(engine::TextureId texture) {
    decoding.erase(texture);
    textures.erase(texture);
}

SDL_Texture* SdlGraphics::sdlTexture(engine::TextureId texture) const {
    const auto found = textures.find(texture);
    return found == textures.end() ? nullptr : found->second.get();
}

std::array<SDL_Vertex, 4> SdlGraphics::verticesOf(const engine::Quad& quad) {
    const auto vertex = [&](size_t corner, engine::Vec2 ofSource) {
        const engine::Vec2 source = quad.source.at(ofSource);
        // SDL refuses a coordinate that rounding has left a hair outside the texture.
        return SDL_Vertex{{quad.corners[corner].x, quad.corners[corner].y},
                          {quad.colour.r, quad.colour.g, quad.colour.b, quad.colour.a},
                          {std::min(source.x, 1.0F), std::min(source.y, 1.0F)}};
    };
    return {vertex(0, {0, 0}), vertex(1, {1, 0}), vertex(2, {1, 1}), vertex(3, {0, 1})};
}

std::optional<SDL_Rect> SdlGraphics::clipOf(const engine::Quad& quad) {
    if (!quad.clip) return {};
    const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
    const engine::PixelRect& clip = *quad.clip;
    return SDL_Rect{whole(clip.left), whole(clip.top), whole(clip.width()), whole(clip.height())};
}

engine::FrameTarget SdlGraphics::present(std::span<const engine::Quad> quads, engine::FrameTarget target,
                                         std::span<const engine::PixelBox> within, engine::Beneath beneath) {
    finishLoading();
    SDL_Texture* into =
        target == engine::FrameTarget::Kept && !windowKeeps ? windowSized(kept, keptIsFilled) : nullptr;
    SDL_SetRenderTarget(renderer.get(), into);
    const bool holdsFrame = into ? keptIsFilled : windowKeeps;
    if (holdsFrame && !within.empty()) {
        for (const engine::PixelBox& box : within) {
            const SDL_Rect part{box.left, box.top, box.width(), box.height()};
            clear(part);
            drawQuads(quads, part);
        }
    } else if (const size_t copied = into ? 0 : drawBeneath(quads, beneath); copied > 0) {
        drawQuads(quads.subspan(copied), std::nullopt);
    } else {
        clear(std::nullopt);
        drawQuads(quads, std::nullopt);
    }
    if (into) {
        keptIsFilled = true;
        SDL_SetRenderTarget(renderer.get(), nullptr);
        SDL_RenderSetClipRect(renderer.get(), nullptr);
        SDL_RenderCopy(renderer.get(), into, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer.get());
    return into ? engine::FrameTarget::Kept : engine::FrameTarget::Window;
}

size_t SdlGraphics::drawBeneath(std::span<const engine::Quad> quads, engine::Beneath beneath) {
    if (beneath.quads == 0) return 0;
    SDL_Texture* picture = windowSized(layer, layerIsFilled);
    if (!picture) return 0;
    if (!beneath.unchanged || !layerIsFilled) {
        SDL_SetRenderTarget(renderer.get(), picture);
        clear(std::nullopt);
        drawQuads(quads.first(beneath.quads), std::nullopt);
        SDL_SetRenderTarget(renderer.get(), nullptr);
        layerIsFilled = true;
    }
    // Opaque and over every pixel, it leaves nothing of what the window held before.
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    if (beneath.veil) {
        copyVeiled(picture, *beneath.veil);
    } else {
        SDL_RenderCopy(renderer.get(), picture, nullptr, nullptr);
    }
    return beneath.quads;
}

// As the veil blended over the picture: the window starts as the veil's share of the colour, and the
// picture, darkened by what the veil hides of it, is added.
void SdlGraphics::copyVeiled(SDL_Texture* picture, engine::Colour veil) {
    const auto share = [&](int channel, int of) {
        return Uint8((channel * of + kFullColour / 2) / kFullColour);
    };
    SDL_SetRenderDrawColor(renderer.get(), share(veil.r, veil.a), share(veil.g, veil.a),
                           share(veil.b, veil.a), kFullColour);
    SDL_RenderClear(renderer.get());
    const Uint8 through = kFullColour - veil.a;
    SDL_SetTextureColorMod(picture, through, through, through);
    SDL_SetTextureBlendMode(picture, adding);
    SDL_RenderCopy(renderer.get(), picture, nullptr, nullptr);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(picture, kFullColour, kFullColour, kFullColour);
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, kFullColour);  // black again, for the next frame
}

// Where each texel lands on one pixel, the nearest texel is what filtering would give, and costs less.
bool SdlGraphics::landsTexelOnPixel(const engine::Quad& quad, SDL_Texture* texture) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const auto whole = [](float value) { return std::abs(value - std::round(value)) < kHairOfAPixel; };
    const auto& [topLeft, topRight, bottomRight, bottomLeft] = quad.corners;
    return topLeft.y == topRight.y && topLeft.x == bottomLeft.x &&
           std::abs(topRight.x - topLeft.x - quad.source.size.width * float(width)) < kHairOfAPixel &&
           std::abs(bottomLeft.y - topLeft.y - quad.source.size.height * float(height)) < kHairOfAPixel &&
           whole(topLeft.x) && whole(topLeft.y) && whole(quad.source.origin.x * float(width)) &&
           whole(quad.source.origin.y * float(height));
}

// The filter belongs to the texture, not to a draw, so draws already queued are drawn before it changes.
void SdlGraphics::setScaleMode(SDL_Texture* texture, SDL_ScaleMode mode) {
    SDL_ScaleMode current{};
    if (SDL_GetTextureScaleMode(texture, &current) == 0 && current == mode) return;
    SDL_RenderFlush(renderer.get());
    SDL_SetTextureScaleMode(texture, mode);
}

SDL_Texture* SdlGraphics::windowSized(Handle<SDL_Texture, SDL_DestroyTexture>& picture, bool& filled) {
    int width = 0;
    int height = 0;
    if (picture && SDL_QueryTexture(picture.get(), nullptr, nullptr, &width, &height) == 0 &&
        engine::Size{width, height} == pixels) {
        return picture.get();
    }
    filled = false;
    picture.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    int(pixels.width), int(pixels.height)));
    if (picture) {
        SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(picture.get(), SDL_ScaleModeNearest);
    }
    return picture.get();
}

// Black, as a new frame starts.
void SdlGraphics::clear(const std::optional<SDL_Rect>& within) {
    if (within) {
        SDL_RenderSetClipRect(renderer.get(), &*within);
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer.get(), &*within);  // as a clear would leave it
    } else {
        SDL_RenderSetClipRect(renderer.get(), nullptr);
        SDL_RenderClear(renderer.get());
    }
}

void SdlGraphics::drawQuads(std::span<const engine::Quad> quads, const std::optional<SDL_Rect>& within) {
    for (const engine::Quad& quad : quads) {
        SDL_Texture* texture = sdlTexture(quad.texture);
        if (!texture && quad.texture != engine::kNoTexture) continue;  // it turned out to be broken
        std::optional<SDL_Rect> clip = clipOf(quad);
        if (within && clip && !SDL_IntersectRect(&*clip, &*within, &*clip)) continue;
        if (!clip) clip = within;
        SDL_RenderSetClipRect(renderer.get(), clip ? &*clip : nullptr);
        const SDL_BlendMode blending = quad.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        if (texture) {
            SDL_SetTextureBlendMode(texture, blending);
            setScaleMode(texture,
                         landsTexelOnPixel(quad, texture) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        } else {
            SDL_SetRenderDrawBlendMode(renderer.get(), blending);
        }
        SDL_RenderGeometry(renderer.get(), texture, verticesOf(quad).data(), 4, kTriangles, 6);
    }
}

}  // namespace platform
