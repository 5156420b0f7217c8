#include "engine/quad_geometry.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

// A hair of a pixel, far below what rounding to pixels could show.
constexpr float kTolerance = 1e-3F;

bool near(float first, float second) {
    return std::abs(first - second) <= kTolerance;
}

using Polygon = std::vector<Vec2>;

// Keeps the part of the polygon on the inner side of one edge of an upright rectangle.
Polygon clipAlong(const Polygon& polygon, auto&& inside, auto&& crossing) {
    Polygon kept;
    for (size_t index = 0; index < polygon.size(); ++index) {
        const Vec2 from = polygon[index];
        const Vec2 to = polygon[(index + 1) % polygon.size()];
        if (inside(from)) kept.push_back(from);
        if (inside(from) != inside(to)) kept.push_back(crossing(from, to));
    }
    return kept;
}

Vec2 alongX(Vec2 from, Vec2 to, float x) {
    return {x, from.y + (to.y - from.y) * (x - from.x) / (to.x - from.x)};
}

Vec2 alongY(Vec2 from, Vec2 to, float y) {
    return {from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y), y};
}

double areaOf(const Polygon& polygon) {
    double twice = 0;
    for (size_t index = 0; index < polygon.size(); ++index) {
        const Vec2 from = polygon[index];
        const Vec2 to = polygon[(index + 1) % polygon.size()];
        twice += double(from.x) * to.y - double(to.x) * from.y;
    }
    return std::abs(twice) / 2;
}

}  // namespace

PixelRect pixelRect(const Rect& upright) {
    return {upright.left(), upright.origin.y, upright.right(), upright.origin.y + upright.size.height};
}

Rect intersection(const Rect& first, const Rect& second) {
    const float left = std::max(first.left(), second.left());
    const float low = std::max(first.bottom(), second.bottom());
    const float right = std::min(first.right(), second.right());
    const float high = std::min(first.top(), second.top());
    if (right <= left || high <= low) return {};
    return {{left, low}, {right - left, high - low}};
}

bool isEmpty(const Rect& area) {
    return area.size.width <= 0 || area.size.height <= 0;
}

PixelRect drawableArea(const Quad& quad, const PixelRect& screen) {
    return quad.clip ? intersection(*quad.clip, screen) : screen;
}

PixelRect boundsOf(const Quad& quad) {
    const auto& [first, second, third, fourth] = quad.corners;
    const auto [left, right] = std::minmax({first.x, second.x, third.x, fourth.x});
    const auto [top, bottom] = std::minmax({first.y, second.y, third.y, fourth.y});
    return {left, top, right, bottom};
}

bool isParallelogram(const Quad& quad) {
    const auto& [topLeft, topRight, bottomRight, bottomLeft] = quad.corners;
    const Vec2 miss = topLeft + bottomRight - topRight - bottomLeft;
    return near(miss.x, 0) && near(miss.y, 0);
}

bool isUpright(const Quad& quad) {
    const auto& [topLeft, topRight, bottomRight, bottomLeft] = quad.corners;
    return isParallelogram(quad) && ((near(topLeft.y, topRight.y) && near(topLeft.x, bottomLeft.x)) ||
                                     (near(topLeft.x, topRight.x) && near(topLeft.y, bottomLeft.y)));
}

void narrowSource(Quad& quad, const Rect& source) {
    const auto& [topLeft, topRight, bottomRight, bottomLeft] = quad.corners;
    const Vec2 across = topRight - topLeft;
    const Vec2 down = bottomLeft - topLeft;
    const auto at = [&](Vec2 point) {
        const float u = (point.x - quad.source.left()) / quad.source.size.width;
        const float v = (point.y - quad.source.origin.y) / quad.source.size.height;
        return topLeft + across * u + down * v;
    };
    const std::array<Vec2, 4> before = quad.corners;
    quad.corners = {at(source.at({0, 0})), at(source.at({1, 0})), at(source.at({1, 1})),
                    at(source.at({0, 1}))};
    quad.source = source;
    // A side that was not moved lands exactly where it was, or rounding could leave a row of pixels undrawn.
    for (Vec2& corner : quad.corners) {
        for (const Vec2 old : before) {
            if (near(corner.x, old.x)) corner.x = old.x;
            if (near(corner.y, old.y)) corner.y = old.y;
        }
    }
}

std::vector<Quad> cutIntoBands(const Quad& quad, std::span<const Rect> bands) {
    const auto& [topLeft, topRight, bottomRight, bottomLeft] = quad.corners;
    const Rect& whole = quad.source;
    // The same numbers in give the same point out, which is what makes shared edges exact.
    const auto at = [&](float x, float y) {
        return topLeft + (topRight - topLeft) * ((x - whole.left()) / whole.size.width) +
               (bottomLeft - topLeft) * ((y - whole.origin.y) / whole.size.height);
    };
    std::vector<float> sides;
    for (const Rect& band : bands) sides.insert(sides.end(), {band.left(), band.right()});
    std::ranges::sort(sides);
    std::vector<Quad> pieces;
    for (size_t nth = 0; nth < bands.size(); ++nth) {
        const Rect& band = bands[nth];
        const float top = band.origin.y;
        // A band that ends where the next begins ends on the very same number.
        const float bottom = nth + 1 < bands.size() && near(band.top(), bands[nth + 1].origin.y)
                                 ? bands[nth + 1].origin.y
                                 : band.top();
        float from = band.left();
        for (const float side : sides) {
            if (side <= from || side > band.right()) continue;
            Quad& piece = pieces.emplace_back(quad);
            piece.corners = {at(from, top), at(side, top), at(side, bottom), at(from, bottom)};
            piece.source = Rect{{from, top}, {side - from, bottom - top}};
            from = side;
        }
    }
    return pieces;
}

void narrowTo(Quad& quad, const PixelRect& area) {
    const Vec2 origin = quad.corners[0];
    const Vec2 across = quad.corners[1] - origin;
    const Vec2 down = quad.corners[3] - origin;
    const float determinant = across.x * down.y - across.y * down.x;
    if (determinant == 0) return;
    const auto fraction = [&](Vec2 point) {
        const Vec2 offset = point - origin;
        return Vec2{std::clamp((offset.x * down.y - offset.y * down.x) / determinant, 0.0F, 1.0F),
                    std::clamp((across.x * offset.y - across.y * offset.x) / determinant, 0.0F, 1.0F)};
    };
    const Vec2 first = fraction({area.left, area.top});
    const Vec2 second = fraction({area.right, area.bottom});
    const auto [fromU, toU] = std::minmax(first.x, second.x);
    const auto [fromV, toV] = std::minmax(first.y, second.y);
    const Rect& source = quad.source;
    const Vec2 extent = source.size.at({toU - fromU, toV - fromV});
    narrowSource(quad, Rect{source.at({fromU, fromV}), {extent.x, extent.y}});
    // Exactly on the cut, which may run along whole pixels.
    for (Vec2& corner : quad.corners) {
        for (const float x : {area.left, area.right})
            if (near(corner.x, x)) corner.x = x;
        for (const float y : {area.top, area.bottom})
            if (near(corner.y, y)) corner.y = y;
    }
}

PixelRect remainder(const PixelRect& shown, const PixelRect& hidden) {
    PixelRect rest = shown;
    if (hidden.left <= shown.left && hidden.right >= shown.right) {
        if (hidden.top <= shown.top && hidden.bottom > shown.top) rest.top = hidden.bottom;
        if (hidden.bottom >= shown.bottom && hidden.top < shown.bottom) rest.bottom = hidden.top;
    } else if (hidden.top <= shown.top && hidden.bottom >= shown.bottom) {
        if (hidden.left <= shown.left && hidden.right > shown.left) rest.left = hidden.right;
        if (hidden.right >= shown.right && hidden.left < shown.right) rest.right = hidden.left;
    }
    return rest;
}

void carve(std::vector<PixelRect>& pieces, const PixelRect& hider, float worthSplitting, size_t mostPieces) {
    for (size_t index = 0; index < pieces.size();) {
        const PixelRect piece = pieces[index];
        if (!piece.overlaps(hider)) {
            ++index;
            continue;
        }
        if (hider.contains(piece)) {
            pieces.erase(pieces.begin() + std::ptrdiff_t(index));
            continue;
        }
        if (const PixelRect rest = remainder(piece, hider); rest != piece) {
            pieces[index++] = rest;
            continue;
        }
        // Along whole pixels: no pixel's centre lies on such a cut, so every renderer draws each pixel beside
        // it exactly once.
        const PixelRect hole = intersection(piece, {std::ceil(hider.left), std::ceil(hider.top),
                                                    std::floor(hider.right), std::floor(hider.bottom)});
        if (hole.area() < worthSplitting || pieces.size() + 3 > mostPieces) {
            ++index;
            continue;
        }
        // Across the whole piece above and below the hole, then beside it.
        const PixelRect around[] = {
            {piece.left, piece.top, piece.right, hole.top},
            {piece.left, hole.bottom, piece.right, piece.bottom},
            {piece.left, hole.top, hole.left, hole.bottom},
            {hole.right, hole.top, piece.right, hole.bottom},
        };
        pieces.erase(pieces.begin() + std::ptrdiff_t(index));
        for (const PixelRect& part : around) {
            if (!part.isEmpty()) pieces.insert(pieces.begin() + std::ptrdiff_t(index++), part);
        }
    }
}

PixelBox pixelBox(const PixelRect& pixels) {
    return {int(std::floor(pixels.left)), int(std::floor(pixels.top)), int(std::ceil(pixels.right)),
            int(std::ceil(pixels.bottom))};
}

PixelRect rectOf(const PixelBox& box) {
    return {float(box.left), float(box.top), float(box.right), float(box.bottom)};
}

namespace {

// Each box costs every quad that crosses it once more, so a frame is redrawn in a few at most.
constexpr size_t kMostBoxes = 4;
// Two boxes become one where the box around both would add fewer pixels than this.
constexpr int64_t kPixelsWorthABox = 64 * 64;
// How far down the other list a quad is looked for before it is taken for changed.
constexpr size_t kLookAhead = 32;

PixelBox around(const PixelBox& first, const PixelBox& second) {
    return {std::min(first.left, second.left), std::min(first.top, second.top),
            std::max(first.right, second.right), std::max(first.bottom, second.bottom)};
}

bool overlap(const PixelBox& first, const PixelBox& second) {
    return first.left < second.right && second.left < first.right && first.top < second.bottom &&
           second.top < first.bottom;
}

// The pixels that joining two boxes adds.
int64_t waste(const PixelBox& first, const PixelBox& second) {
    return around(first, second).area() - first.area() - second.area();
}

// Adds a box to others that share no pixel, joining it to those it overlaps or lies close to.
void addBox(std::vector<PixelBox>& boxes, PixelBox box) {
    for (;;) {
        auto joined = std::ranges::find_if(boxes, [&](const PixelBox& other) {
            return overlap(other, box) || waste(other, box) < kPixelsWorthABox;
        });
        if (joined == boxes.end() && boxes.size() < kMostBoxes) break;
        if (joined == boxes.end())
            joined =
                std::ranges::min_element(boxes, {}, [&](const PixelBox& other) { return waste(other, box); });
        box = around(*joined, box);
        boxes.erase(joined);
    }
    boxes.push_back(box);
}

// Where in the next `kLookAhead` quads of the list from `from` on the quad is, as a distance from there.
std::optional<size_t> findAhead(std::span<const Quad> quads, size_t from, const Quad& quad) {
    for (size_t at = from; at < std::min(quads.size(), from + kLookAhead); ++at) {
        if (quads[at] == quad) return at - from;
    }
    return {};
}

}  // namespace

// Quads of the two lists are paired when they are equal, in the order of the lists. A pixel that no quad
// without a pair covers has the same quads drawn over it in the same order in both frames, so it looks the
// same: only the unpaired ones can change what shows. The pairing is greedy, which may leave a pair unfound
// and so redraw a little more, never less.
std::vector<PixelBox> changedArea(std::span<const Quad> before, std::span<const Quad> after,
                                  const PixelRect& screen) {
    std::vector<PixelBox> boxes;
    const auto changed = [&](const Quad& quad) {
        const PixelRect drawn = intersection(boundsOf(quad), drawableArea(quad, screen));
        if (!drawn.isEmpty()) addBox(boxes, pixelBox(intersection(rectOf(pixelBox(drawn)), screen)));
    };
    size_t old = 0;
    size_t next = 0;
    while (old < before.size() && next < after.size()) {
        if (before[old] == after[next]) {
            ++old;
            ++next;
            continue;
        }
        // The one of them found sooner in the other list is kept, and what lies before it there is new.
        const std::optional<size_t> oldLater = findAhead(after, next + 1, before[old]);
        const std::optional<size_t> nextLater = findAhead(before, old + 1, after[next]);
        if (oldLater && (!nextLater || *oldLater <= *nextLater)) {
            changed(after[next++]);
        } else if (nextLater) {
            changed(before[old++]);
        } else {
            changed(before[old++]);
            changed(after[next++]);
        }
    }
    for (const Quad& quad : before.subspan(old)) changed(quad);
    for (const Quad& quad : after.subspan(next)) changed(quad);
    return boxes;
}

double coveredPixels(std::span<const Quad> quads, const PixelRect& screen, std::span<const PixelBox> within) {
    double covered = 0;
    for (const PixelBox& box : within) {
        for (Quad quad : quads) {
            quad.clip = intersection(drawableArea(quad, screen), rectOf(box));
            if (boundsOf(quad).overlaps(*quad.clip)) covered += coveredPixels(quad, screen);
        }
    }
    return covered;
}

double coveredPixels(const Quad& quad, const PixelRect& screen) {
    const PixelRect area = drawableArea(quad, screen);
    if (area.isEmpty()) return 0;
    if (isUpright(quad)) return intersection(boundsOf(quad), area).area();
    Polygon polygon(quad.corners.begin(), quad.corners.end());
    polygon = clipAlong(
        polygon, [&](Vec2 point) { return point.x >= area.left; },
        [&](Vec2 from, Vec2 to) { return alongX(from, to, area.left); });
    polygon = clipAlong(
        polygon, [&](Vec2 point) { return point.x <= area.right; },
        [&](Vec2 from, Vec2 to) { return alongX(from, to, area.right); });
    polygon = clipAlong(
        polygon, [&](Vec2 point) { return point.y >= area.top; },
        [&](Vec2 from, Vec2 to) { return alongY(from, to, area.top); });
    polygon = clipAlong(
        polygon, [&](Vec2 point) { return point.y <= area.bottom; },
        [&](Vec2 from, Vec2 to) { return alongY(from, to, area.bottom); });
    return areaOf(polygon);
}

}  // namespace engine
