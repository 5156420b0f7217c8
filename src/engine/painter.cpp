#include "engine/painter.h"

#include <algorithm>

#include "engine/frame_cache.h"
#include "engine/texture_cache.h"

namespace engine {
namespace {

std::array<Vec2, 4> cornersOf(const Rect& area) {
    return {area.at({0, 1}), area.at({1, 1}), area.at({1, 0}), area.at({0, 0})};
}

bool liesOutside(const std::array<Vec2, 4>& corners, const Rect& area) {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return right <= area.left() || left >= area.right() || top <= area.bottom() || bottom >= area.top();
}

}  // namespace

void Painter::fill(const Rect& area, Colour colour) const {
    draw(nullptr, cornersOf(area), {}, colour);
}

void Painter::draw(const SpriteFrame& frame, Colour colour) const {
    if (frame.texture) draw(*frame.texture, frame.drawn, frame.source, colour);
}

void Painter::draw(Texture& texture, const Rect& area, const Rect& source, Colour colour) const {
    draw(&texture, cornersOf(area), source, colour);
}

void Painter::draw(Texture* texture, const std::array<Vec2, 4>& corners, const Rect& source,
                   Colour colour) const {
    Quad quad{kNoTexture, corners, source, colour, clip};
    for (Vec2& corner : quad.corners) corner = toPixels.apply(corner);
    if (colour.a == 0 || liesOutside(quad.corners, clip.value_or(screen))) return;
    if (texture) {
        quad.texture = textures.use(*texture);
        if (quad.texture == kNoTexture) return;
    }
    quads.push_back(quad);
}

}  // namespace engine
