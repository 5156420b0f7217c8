#include "engine/painter.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/frame_cache.h"
#include "engine/quad_geometry.h"
#include "engine/texture_cache.h"

namespace engine {
namespace {

// Enough for the panels and backdrops that stack on a screen; each one more costs every quad below it.
constexpr size_t kMostHiders = 64;
// A hole in a quad smaller than this share of the screen is drawn over rather than cut out.
constexpr float kShareWorthSplitting = 0.0005F;
// Pixels at the edges of what hides that are drawn from beneath all the same.
constexpr float kEdgeSlack = 1;
// Into how many pieces at most the hiders may cut one quad.
constexpr size_t kMostPieces = 64;
constexpr uint8_t kOpaqueAlpha = 255;

std::array<Vec2, 4> cornersOf(const Rect& area) {
    return {area.at({0, 1}), area.at({1, 1}), area.at({1, 0}), area.at({0, 0})};
}

bool liesOutside(const std::array<Vec2, 4>& corners, const PixelRect& area) {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return right <= area.left || left >= area.right || bottom <= area.top || top >= area.bottom;
}

float areaOf(const PixelRect& area) {
    return float(area.area());
}

}  // namespace

void DrawList::clear() {
    quads.clear();
    hides.clear();
}

void DrawList::add(const Quad& quad, const Hidden& hidden) {
    quads.push_back(quad);
    hides.push_back(hidden);
}

void DrawList::dropHidden(const PixelRect& screen, bool drawsPartsExactly) {
    const float worthSplitting = areaOf(screen) * kShareWorthSplitting;
    std::vector<PixelRect> hiders;
    std::vector<Quad> shown;  // from the top down
    std::vector<PixelRect> pieces;
    for (size_t index = quads.size(); index-- > 0;) {
        const Quad& quad = quads[index];
        const PixelRect whole = intersection(boundsOf(quad), drawableArea(quad, screen));
        if (whole.isEmpty() ||
            std::ranges::any_of(hiders, [&](const PixelRect& hider) { return hider.contains(whole); }))
            continue;
        if (isUpright(quad) && (drawsPartsExactly || quad.texture == kNoTexture)) {
            // A backdrop half under a panel is drawn only where it shows.
            // Cut from the whole quad, so that an edge that the screen or the clip crops stays where it was.
            const PixelRect bounds = boundsOf(quad);
            const PixelRect drawable = drawableArea(quad, screen);
            pieces.assign(1, bounds);
            // Cutting leaves every piece within the bounds, so a hider outside them would cut nothing.
            for (const PixelRect& hider : hiders) {
                if (hider.overlaps(bounds)) carve(pieces, hider, worthSplitting, kMostPieces);
            }
            for (const PixelRect& piece : pieces) {
                if (!piece.overlaps(drawable)) continue;
                Quad& part = shown.emplace_back(quad);
                if (piece != bounds) narrowTo(part, piece);
            }
        } else {
            shown.push_back(quad);
        }
        // Renderers round the edges of what they draw their own ways, so a pixel at a hider's edge is drawn
        // from beneath it as well.
        for (const PixelRect& hidden : hides[index]) {
            const PixelRect hider{hidden.left + kEdgeSlack, hidden.top + kEdgeSlack,
                                  hidden.right - kEdgeSlack, hidden.bottom - kEdgeSlack};
            if (hider.isEmpty() ||
                std::ranges::any_of(hiders, [&](const PixelRect& other) { return other.contains(hider); }))
                continue;
            std::erase_if(hiders, [&](const PixelRect& other) { return hider.contains(other); });
            // Largest first, so that the large ones cut a quad before the small ones use up its pieces.
            hiders.insert(std::ranges::upper_bound(hiders, areaOf(hider), std::greater{}, areaOf), hider);
            if (hiders.size() > kMostHiders) hiders.pop_back();
        }
    }
    quads.assign(shown.rbegin(), shown.rend());
    hides.assign(quads.size(), Hidden{});
}

void Painter::fill(const Rect& area, Colour colour) const {
    draw(nullptr, cornersOf(area), {{}, {1, 1}}, colour);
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

    // A plain colour hides all it covers, and a picture the parts of it that are opaque.
    DrawList::Hidden hidden;
    const auto hide = [&](size_t nth, const Quad& part) {
        if (isUpright(part)) hidden[nth] = intersection(boundsOf(part), drawableArea(quad, screen));
    };
    if (!texture) {
        quad.opaque = colour.a == kOpaqueAlpha;
        if (quad.opaque) hide(0, quad);
        list.add(quad, hidden);
        return;
    }
    quad.texture = textures.use(*texture);
    if (quad.texture == kNoTexture) return;
    const Coverage& coverage = texture->pixels.coverage;
    const Rect drawn = intersection(source, coverage.drawn);
    if (isEmpty(drawn)) return;
    // The corners of any other shape are not where a part of the source would land.
    const bool cuttable = drawsPartsExactly && isParallelogram(quad);
    if (cuttable && !coverage.drawn.contains(source)) narrowSource(quad, drawn);
    const auto opaqueWithin = [&](const Rect& part) {
        return colour.a == kOpaqueAlpha &&
               std::ranges::any_of(coverage.opaque, [&](const Rect& box) { return box.contains(part); });
    };
    quad.opaque = opaqueWithin(quad.source);
    if (colour.a == kOpaqueAlpha && isParallelogram(quad)) {
        for (size_t nth = 0; nth < std::min(coverage.opaque.size(), hidden.size()); ++nth) {
            const Rect hiding = intersection(quad.source, coverage.opaque[nth]);
            if (isEmpty(hiding)) continue;
            Quad part = quad;
            narrowSource(part, hiding);
            hide(nth, part);
        }
    }
    // A picture with much clear space within its drawn box is drawn in bands, each only as wide as what it
    // draws, where that saves enough to be worth the quads.
    if (!cuttable || coverage.bands.empty()) {
        list.add(quad, hidden);
        return;
    }
    std::array<Rect, kMostDrawnBands> pieces;
    size_t count = 0;
    float piecesArea = 0;
    for (const Rect& band : coverage.bands) {
        const Rect piece = intersection(quad.source, band);
        if (isEmpty(piece) || count == pieces.size()) continue;
        pieces[count++] = piece;
        piecesArea += piece.size.width * piece.size.height;
    }
    const float saved =
        areaOf(boundsOf(quad)) * (1 - piecesArea / (quad.source.size.width * quad.source.size.height));
    if (count < 2 || saved < areaOf(screen) * kShareWorthSplitting) {
        list.add(quad, hidden);
        return;
    }
    // What the picture hides goes with its lowest band, so that it hides nothing of the picture itself. A
    // turned picture hides nothing.
    if (!isUpright(quad)) {
        for (Quad& part : cutIntoBands(quad, std::span(pieces).first(count))) {
            part.opaque = opaqueWithin(part.source);
            list.add(part);
        }
        return;
    }
    for (size_t nth = 0; nth < count; ++nth) {
        Quad part = quad;
        narrowSource(part, pieces[nth]);
        part.opaque = opaqueWithin(pieces[nth]);
        list.add(part, nth == 0 ? hidden : DrawList::Hidden{});
    }
}

}  // namespace engine
