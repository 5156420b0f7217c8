#pragma once

#include "engine/backend/graphics.h"

namespace engine {

class TextureCache;
struct SpriteFrame;
struct Texture;

// Turns what a node draws, in its own coordinates, into the frame's quads. Passed by value down the tree.
struct Painter {
    std::vector<Quad>& quads;
    TextureCache& textures;
    Rect screen;
    float pixelsPerUnit;
    Transform toPixels;
    std::optional<Rect> clip;

    void fill(const Rect& area, Colour colour) const;
    void draw(const SpriteFrame& frame, Colour colour) const;
    void draw(Texture& texture, const Rect& area, const Rect& source, Colour colour) const;
    // Corners in the order of Quad::corners.
    void draw(Texture* texture, const std::array<Vec2, 4>& corners, const Rect& source, Colour colour) const;
};

}  // namespace engine
