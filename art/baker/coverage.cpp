#include "baker/coverage.h"

#include <algorithm>
#include <limits>

#include "baker/png_file.h"
#include "engine/backend/coverage_chunk.h"

namespace art {
namespace {

constexpr uint32_t kOpaque = 0xFF000000;
// Bands start and end on rows that are a multiple of this from the drawn box's top, which keeps the search
// short on tall pictures.
constexpr int kBandStep = 8;
// More bands are drawn only where they save at least this share of the drawn box, and each one saves as
// much again, since every band is one more quad to draw.
constexpr double kShareWorthABand = 0.05;
// A further opaque box is kept only when it covers at least this share of the picture.
constexpr double kShareWorthAnOpaqueBox = 1.0 / 32;

bool isOpaque(uint32_t pixel) {
    return (pixel & kOpaque) == kOpaque;
}

void appendBigEndian(std::string& bytes, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>(value >> shift & 0xFF));
}

int64_t areaOf(const Box& box) {
    return int64_t(box.width) * box.height;
}

// The columns that a row draws, as its leftmost and one past its rightmost; none draws from width to 0.
struct Span {
    int left;
    int right;
};

std::vector<Span> drawnSpans(const Raster& raster) {
    std::vector<Span> spans(size_t(raster.height), Span{raster.width, 0});
    for (int y = 0; y < raster.height; ++y) {
        for (int x = 0; x < raster.width; ++x) {
            if (raster.pixels[size_t(y) * raster.width + x] == 0) continue;
            spans[y].left = std::min(spans[y].left, x);
            spans[y].right = x + 1;
        }
    }
    return spans;
}

// The largest box of the flagged pixels. Row by row, each column's run of flagged pixels ending in that row
// is a bar of a histogram, and the largest box standing on the row is found with a stack of rising bars.
Box largestBox(const std::vector<bool>& flagged, int width, int height) {
    std::vector<int> heights(size_t(width) + 1, 0);  // the last stays 0 and empties the stack
    std::vector<int> rising;
    Box best;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) heights[x] = flagged[size_t(y) * width + x] ? heights[x] + 1 : 0;
        rising.clear();
        for (int x = 0; x <= width; ++x) {
            while (!rising.empty() && heights[rising.back()] >= heights[x]) {
                const int barHeight = heights[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (int64_t(x - left) * barHeight > areaOf(best))
                    best = {left, y + 1 - barHeight, x - left, barHeight};
            }
            rising.push_back(x);
        }
    }
    return best;
}

}  // namespace

Box drawnBox(const Raster& raster) {
    const std::vector<Span> spans = drawnSpans(raster);
    int left = raster.width, top = raster.height, right = 0, bottom = 0;
    for (int y = 0; y < raster.height; ++y) {
        if (spans[y].right <= spans[y].left) continue;
        left = std::min(left, spans[y].left);
        right = std::max(right, spans[y].right);
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (right <= left) return {};
    return {left, top, right - left, bottom - top};
}

// Cuts the drawn box into bands of whole rows with the least area in all. A band spans the columns that its
// rows and the rows just beside it draw, since filtering blends a row with its neighbours.
std::vector<Box> drawnBands(const Raster& raster) {
    const Box whole = drawnBox(raster);
    if (whole.width == 0) return {};
    const std::vector<Span> spans = drawnSpans(raster);
    const int steps = (whole.height + kBandStep - 1) / kBandStep;
    const auto rowAt = [&](int step) { return whole.y + std::min(step * kBandStep, whole.height); };
    const auto join = [](Span& span, const Span& other) {
        span.left = std::min(span.left, other.left);
        span.right = std::max(span.right, other.right);
    };
    std::vector<Span> stepSpans(size_t(steps), Span{raster.width, 0});
    for (int step = 0; step < steps; ++step) {
        for (int y = rowAt(step); y < rowAt(step + 1); ++y) join(stepSpans[step], spans[y]);
    }
    // `rows` spans the steps of the band; the rows just beside it are added here.
    const auto band = [&](int from, int to, Span rows) {
        const int top = rowAt(from), bottom = rowAt(to);
        if (top > 0) join(rows, spans[top - 1]);
        if (bottom < raster.height) join(rows, spans[bottom]);
        if (rows.right <= rows.left) rows = {whole.x, whole.x};
        return Box{rows.left, top, rows.right - rows.left, bottom - top};
    };
    // least[count][step]: the least area of `count` bands over the steps before `step`, and where the last
    // of them starts.
    constexpr int64_t kNone = std::numeric_limits<int64_t>::max();
    const int most = engine::kMostDrawnBands;
    std::vector<std::vector<int64_t>> least(size_t(most) + 1, std::vector<int64_t>(size_t(steps) + 1, kNone));
    std::vector<std::vector<int>> start(size_t(most) + 1, std::vector<int>(size_t(steps) + 1, 0));
    least[0][0] = 0;
    for (int count = 1; count <= most; ++count) {
        for (int to = 1; to <= steps; ++to) {
            Span rows{raster.width, 0};
            for (int from = to - 1; from >= count - 1; --from) {
                join(rows, stepSpans[from]);
                if (least[count - 1][from] == kNone) continue;
                const int64_t area = least[count - 1][from] + areaOf(band(from, to, rows));
                if (area < least[count][to]) {
                    least[count][to] = area;
                    start[count][to] = from;
                }
            }
        }
    }
    // The fewest bands that come near the least area.
    int count = 1;
    const auto worth = int64_t(kShareWorthABand * double(areaOf(whole)));
    for (int more = 2; more <= most; ++more) {
        if (least[more][steps] != kNone && least[more][steps] + worth * (more - count) < least[count][steps])
            count = more;
    }
    std::vector<Box> bands(static_cast<size_t>(count));
    for (int to = steps; count > 0; --count) {
        const int from = start[count][to];
        Span rows{raster.width, 0};
        for (int step = from; step < to; ++step) join(rows, stepSpans[step]);
        bands[count - 1] = band(from, to, rows);
        to = from;
    }
    return bands;
}

// The largest box of wholly opaque pixels, then the largest of those left beside it, and so on.
std::vector<Box> opaqueBoxes(const Raster& raster) {
    std::vector<bool> left;
    left.reserve(raster.pixels.size());
    for (const uint32_t pixel : raster.pixels) left.push_back(isOpaque(pixel));
    std::vector<Box> boxes;
    const auto worth = int64_t(kShareWorthAnOpaqueBox * double(raster.width) * raster.height);
    while (boxes.size() < size_t(engine::kMostOpaqueBoxes)) {
        const Box box = largestBox(left, raster.width, raster.height);
        if (areaOf(box) == 0 || (!boxes.empty() && areaOf(box) < worth)) break;
        boxes.push_back(box);
        for (int y = box.y; y < box.y + box.height; ++y)
            std::fill_n(left.begin() + std::ptrdiff_t(size_t(y) * raster.width + box.x), box.width, false);
    }
    return boxes;
}

std::string coverageChunk(const Raster& raster) {
    const std::vector<Box> bands = drawnBands(raster);
    const std::vector<Box> opaque = opaqueBoxes(raster);
    std::string numbers;
    for (const std::vector<Box>* boxes : {&bands, &opaque}) {
        appendBigEndian(numbers, uint32_t(boxes->size()));
        for (const Box& box : *boxes) {
            for (const int number : {box.x, box.y, box.width, box.height})
                appendBigEndian(numbers, uint32_t(number));
        }
    }
    return pngChunk(engine::kCoverageChunk, numbers);
}

}  // namespace art
