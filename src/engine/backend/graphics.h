#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// A texture's id is never given to another texture, and its pixels never change while it lives: the engine
// tells whether a frame changed by comparing the ids its quads show, never their pixels. A backend whose
// device recycles names keeps its own ids over them.
using TextureId = uint32_t;
inline constexpr TextureId kNoTexture = 0;

// Part of the window in pixels, y down as the window counts them: `top` is the edge above the first row,
// `bottom` the one below the last.
template <class Unit>
struct PixelArea {
    Unit left = 0;
    Unit top = 0;
    Unit right = 0;
    Unit bottom = 0;

    constexpr Unit width() const { return right - left; }
    constexpr Unit height() const { return bottom - top; }
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }
    constexpr double area() const { return isEmpty() ? 0 : double(width()) * double(height()); }
    // The border counts as inside.
    constexpr bool contains(const PixelArea& other) const {
        return other.left >= left && other.right <= right && other.top >= top && other.bottom <= bottom;
    }
    // Whether the two share any area: a border alone is not shared.
    constexpr bool overlaps(const PixelArea& other) const {
        return std::max(left, other.left) < std::min(right, other.right) &&
               std::max(top, other.top) < std::min(bottom, other.bottom);
    }
    bool operator==(const PixelArea&) const = default;
};
using PixelRect = PixelArea<float>;
using PixelBox = PixelArea<int>;  // whole pixels

// Bits a pixel that the application asks of the drawing surface.
struct SurfaceAttributes {
    int red, green, blue, alpha, depth, stencil;
};

// Which part of a picture shows, in fractions of it from its top left. What a backend cannot tell stays as
// it is by default: all of it may show, and none of it is known to hide what lies beneath. The boxes
// already allow for filtering, which blends a pixel with its neighbours when a picture is scaled: `drawn`
// and the bands are grown by a pixel, but where two bands meet, and the opaque boxes shrunk by one, so that
// a quad cut to them draws what the whole picture would.
struct Coverage {
    Rect drawn{{0, 0}, {1, 1}};  // outside it every pixel is wholly clear
    std::vector<Rect> bands;     // `drawn` cut across, from the top, outside which it is clear; none: uncut
    std::vector<Rect> opaque;    // inside each every pixel is wholly opaque; the largest first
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
    std::optional<PixelRect> clip;
    bool opaque = false;  // every pixel it covers is wholly opaque, so it needs no blending

    bool operator==(const Quad&) const = default;
};

// Where a frame is drawn. Drawing only what changed needs a frame that stays from one present to the next,
// since the window's own buffers may come back with anything in them; keeping one costs a copy of the
// window's size on every present, which the engine pays only where drawing the frame whole would cost more.
enum class FrameTarget {
    Window,  // straight into the window; the kept frame no longer holds what it shows
    Kept,    // into the kept frame, which is then copied to the window
};

// The quads at the bottom of a frame that stay the same while others above them change: a backend may draw
// them once into a picture of the window's size that it keeps, and copy that in their place, which costs one
// opaque copy however many layers they are.
struct Beneath {
    size_t quads = 0;        // how many of the frame's first quads
    bool unchanged = false;  // the same as those of the last frame that was given any
    // A plain colour over the whole window right above them, as a fade draws, to be blended into the copy
    // in place of being drawn over it.
    std::optional<Colour> veil;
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

    // Whether a part draws exactly what the whole would draw there: a quad that shows part of a picture, and
    // a frame drawn only inside some boxes. Where it does not, the engine cuts no picture and draws every
    // frame that changed whole.
    virtual bool drawsPartsExactly() const { return true; }
    // Whether the window itself keeps what was drawn into it from one present to the next, as one whose
    // buffers are swapped by copying does. Then it serves as the kept frame, and nothing is copied.
    virtual bool windowKeepsFrame() const { return false; }
    // Shows a frame: black, then the quads in order, into `target`, which is the window itself where the
    // window keeps its frame. With boxes, which may only be given when the kept frame holds what the window
    // shows, the frame differs from that only inside them, so only
    // there is it drawn again: they share no pixel, and hold every quad that one frame has and the other
    // has not. Gives the target it drew into: a backend that cannot keep a frame draws every
    // frame whole into the window. Quads `beneath`, given only with a whole frame into the window, may be
    // copied from the picture kept of them, drawn again when they are not `unchanged` or it was lost.
    virtual FrameTarget present(std::span<const Quad> quads, FrameTarget target,
                                std::span<const PixelBox> within, Beneath beneath) = 0;
};

}  // namespace engine
