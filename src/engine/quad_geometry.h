#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/backend/graphics.h"

namespace engine {

// Where a quad may draw: the screen, within its clip.
PixelRect drawableArea(const Quad& quad, const PixelRect& screen);
// The upright box around the quad's corners.
PixelRect boundsOf(const Quad& quad);
// Rectangles that share no area give one of no size.
// Inline, as cutting what is hidden away calls it for every piece against every box that hides.
inline PixelRect intersection(const PixelRect& first, const PixelRect& second) {
    const PixelRect shared{std::max(first.left, second.left), std::max(first.top, second.top),
                           std::min(first.right, second.right), std::min(first.bottom, second.bottom)};
    return shared.isEmpty() ? PixelRect{} : shared;
}
Rect intersection(const Rect& first, const Rect& second);
bool isEmpty(const Rect& area);
// The box that `Transform::apply` gives around a rectangle turned into pixels, whose origin is its top left.
PixelRect pixelRect(const Rect& upright);
// Whether the corners are those of a rectangle's image under a linear map, as they are for every node.
bool isParallelogram(const Quad& quad);
// Whether its sides are upright and level.
bool isUpright(const Quad& quad);
// Narrows a parallelogram to part of its source, keeping where each texel lands.
void narrowSource(Quad& quad, const Rect& source);
// A parallelogram cut into parts of its source that lie in bands from the top, in order. Each band is cut
// again wherever any band's side falls within it, and the pieces take their corners from one set of points,
// so that pieces that meet share whole edges exactly: turned, two edges a hair apart would leave a pixel on
// them out, or draw it twice.
std::vector<Quad> cutIntoBands(const Quad& quad, std::span<const Rect> bands);
// Narrows an upright quad to the part of it that lands within `area`.
void narrowTo(Quad& quad, const PixelRect& area);
// What is left of `shown` once `hidden` is taken away, where that is a rectangle; otherwise `shown`.
PixelRect remainder(const PixelRect& shown, const PixelRect& hidden);
// Takes what `hider` covers out of the pieces. A piece that loses a band across it shrinks. One with a hole
// of at least `worthSplitting` square pixels is split around it into at most `mostPieces` pieces in all.
void carve(std::vector<PixelRect>& pieces, const PixelRect& hider, float worthSplitting, size_t mostPieces);
// The whole pixels that a rectangle touches; and the other way.
PixelBox pixelBox(const PixelRect& pixels);
PixelRect rectOf(const PixelBox& box);
// The whole pixels in which one list of quads may look different from another, as a few boxes that share no
// pixel; none where they are the same.
std::vector<PixelBox> changedArea(std::span<const Quad> before, std::span<const Quad> after,
                                  const PixelRect& screen);
// Pixels that the quad covers on the screen.
double coveredPixels(const Quad& quad, const PixelRect& screen);
// Pixels that drawing the quads only inside the boxes fills.
double coveredPixels(std::span<const Quad> quads, const PixelRect& screen, std::span<const PixelBox> within);

}  // namespace engine
