#pragma once

#include "engine/backend/coverage_chunk.h"
#include "engine/backend/graphics.h"

namespace engine {

class TextureCache;
struct SpriteFrame;
struct Texture;

// A frame's quads in the order they are drawn, each with the part of the screen that it wholly hides.
struct DrawList {
    static constexpr size_t kMostHidingBoxes = kMostOpaqueBoxes;

    // What one quad wholly hides, as a few boxes; those of no size hide nothing.
    using Hidden = std::array<PixelRect, kMostHidingBoxes>;

    std::vector<Quad> quads;
    std::vector<Hidden> hides;

    void clear();
    void add(const Quad& quad, const Hidden& hidden = {});
    // Takes out each quad that the later ones wholly hide, or that falls outside the screen, and cuts away
    // what they hide of the others, of pictures too where the backend `drawsPartsExactly`. The frame shows
    // the same.
    void dropHidden(const PixelRect& screen, bool drawsPartsExactly);
};

// Turns what a node draws, in its own coordinates, into the frame's quads. Passed by value down the tree.
struct Painter {
    DrawList& list;
    TextureCache& textures;
    PixelRect screen;
    float pixelsPerUnit;
    Transform toPixels;
    std::optional<PixelRect> clip;
    bool drawsPartsExactly = true;  // as the backend does: a quad may show only the drawn part of its picture

    void fill(const Rect& area, Colour colour) const;
    void draw(const SpriteFrame& frame, Colour colour) const;
    void draw(Texture& texture, const Rect& area, const Rect& source, Colour colour) const;
    // Corners in the order of Quad::corners.
    void draw(Texture* texture, const std::array<Vec2, 4>& corners, const Rect& source, Colour colour) const;
};

}  // namespace engine
