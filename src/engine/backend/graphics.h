#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

using TextureId = uint32_t;
inline constexpr TextureId kNoTexture = 0;

// Bits a pixel that the application asks of the drawing surface.
struct SurfaceAttributes {
    int red, green, blue, alpha, depth, stencil;
};

// Which part of a picture shows, in fractions of it from its top left. What a backend cannot tell stays as
// it is by default: all of it may show, and none of it is known to hide what lies beneath.
struct Coverage {
    Rect drawn{{0, 0}, {1, 1}};  // outside it every pixel is wholly clear
    Rect opaque;                 // inside it every pixel is wholly opaque
};

struct LoadedTexture {
    TextureId id = kNoTexture;
    Size size;  // in design units for a picture, in pixels for a mask
    size_t bytes = 0;
    Coverage coverage;
};

// White with this coverage, row by row from the top.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;
};

// The one thing that is ever drawn. Pixels, y down.
struct Quad {
    TextureId texture = kNoTexture;  // none: plain colour
    std::array<Vec2, 4> corners;  // where the source's top left, top right, bottom right and bottom left go
    Rect source;                  // fractions of the texture, from its top left
    Colour colour;                // multiplies the texture
    std::optional<Rect> clip;
    bool opaque = false;  // every pixel it covers is wholly opaque, so it needs no blending

    bool operator==(const Quad&) const = default;
};

class Graphics {
public:
    virtual ~Graphics() = default;

    virtual bool hasWindow() const = 0;
    // Throws when there is no display.
    virtual void openWindow(const std::string& title, const SurfaceAttributes& attributes) = 0;
    virtual Size pixelSize() const = 0;

    // Both give kNoTexture when they fail.
    virtual LoadedTexture loadPicture(const std::string& asset) = 0;
    virtual LoadedTexture loadMask(const Mask& mask) = 0;
    virtual void release(TextureId texture) = 0;

    // Whether a quad that shows part of a picture draws it exactly as the whole would there, so that the
    // engine may leave out the parts that cannot be seen.
    virtual bool drawsPartsExactly() const { return true; }
    // Shows a frame: black, then the quads in order. Outside `changed`, in whole pixels, the frame looks as
    // the last one shown did, so a backend that keeps that frame need draw only inside; none means anywhere.
    virtual void present(std::span<const Quad> quads, const std::optional<Rect>& changed) = 0;
};

}  // namespace engine
