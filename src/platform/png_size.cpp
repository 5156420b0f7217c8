#include "platform/png_size.h"

#include <algorithm>
#include <fstream>

#include "engine/backend/coverage_chunk.h"

namespace platform {
namespace {

constexpr std::string_view kSignature = "\x89PNG";
constexpr size_t kFirstChunkAt = 8;
constexpr size_t kWidthAt = 16;
constexpr size_t kHeightAt = 20;
constexpr uint32_t kLongestSide = 16384;

uint32_t bigEndian(std::string_view bytes) {
    uint32_t value = 0;
    for (const unsigned char byte : bytes) value = value << 8 | byte;
    return value;
}

// How far a box is grown on each side: a side on the picture's border stays all the same, since filtering
// repeats the border's pixels.
struct Margins {
    float left, top, right, bottom;
};

struct PixelBounds {
    float left, top, right, bottom;
};

PixelBounds boundsAt(std::string_view numbers) {
    const float left = bigEndian(numbers.substr(0, 4));
    const float top = bigEndian(numbers.substr(4, 4));
    return {left, top, left + float(bigEndian(numbers.substr(8, 4))),
            top + float(bigEndian(numbers.substr(12, 4)))};
}

// Fractions of the picture, grown by the margins. A box that does not lie inside the picture, or that
// shrinks to nothing, is taken for an empty one.
engine::Rect fractionOf(const PixelBounds& box, engine::Size size, const Margins& margin) {
    const auto [left, top, right, bottom] = box;
    if (right > size.width || bottom > size.height || right <= left || bottom <= top) return {};
    const float grownLeft = left > 0 ? std::max(left - margin.left, 0.0F) : 0;
    const float grownTop = top > 0 ? std::max(top - margin.top, 0.0F) : 0;
    const float grownRight = right < size.width ? std::min(right + margin.right, size.width) : size.width;
    const float grownBottom =
        bottom < size.height ? std::min(bottom + margin.bottom, size.height) : size.height;
    if (grownRight <= grownLeft || grownBottom <= grownTop) return {};
    return {{grownLeft / size.width, grownTop / size.height},
            {(grownRight - grownLeft) / size.width, (grownBottom - grownTop) / size.height}};
}

// Linear filtering reaches half a pixel beyond where a pixel lands, so a whole one is allowed: the drawn
// box grows by it, and each band beside it and at the outer edges, while bands meet exactly where the
// baker cut them. Opaque boxes shrink by it. Gives false for a chunk that does not hold what it says.
bool readCoverage(std::string_view numbers, engine::Size size, engine::Coverage& coverage) {
    constexpr size_t kNumber = engine::kCoverageNumberBytes;
    constexpr size_t kBox = engine::kCoverageBoxBytes;
    constexpr float kFiltering = 1;
    const size_t bands = bigEndian(numbers.substr(0, kNumber));
    if (bands > size_t(engine::kMostDrawnBands) || numbers.size() < engine::coverageChunkBytes(bands, 0))
        return false;
    const size_t opaque = bigEndian(numbers.substr(kNumber + bands * kBox, kNumber));
    if (opaque > size_t(engine::kMostOpaqueBoxes) ||
        numbers.size() != engine::coverageChunkBytes(bands, opaque))
        return false;
    coverage = {.drawn = {}};
    if (bands == 0) return true;
    const PixelBounds first = boundsAt(numbers.substr(kNumber, kBox));
    const PixelBounds last = boundsAt(numbers.substr(kNumber + (bands - 1) * kBox, kBox));
    PixelBounds around{first.left, first.top, first.right, last.bottom};
    for (size_t band = 0; band < bands; ++band) {
        const PixelBounds box = boundsAt(numbers.substr(kNumber + band * kBox, kBox));
        around.left = std::min(around.left, box.left);
        around.right = std::max(around.right, box.right);
        if (bands == 1) continue;
        const Margins margin{kFiltering, band == 0 ? kFiltering : 0, kFiltering,
                             band + 1 == bands ? kFiltering : 0};
        coverage.bands.push_back(fractionOf(box, size, margin));
    }
    coverage.drawn = fractionOf(around, size, {kFiltering, kFiltering, kFiltering, kFiltering});
    for (size_t box = 0; box < opaque; ++box) {
        const engine::Rect hiding =
            fractionOf(boundsAt(numbers.substr(2 * kNumber + (bands + box) * kBox, kBox)), size,
                       {-kFiltering, -kFiltering, -kFiltering, -kFiltering});
        if (hiding.size.width > 0) coverage.opaque.push_back(hiding);
    }
    return true;
}

// The decoder does not notice the end of a file, and would go on reading a truncated one for ever, so
// every chunk is walked to the end.
bool readChunks(std::istream& file, PngInfo& info) {
    constexpr std::streamoff kChecksumSize = 4;
    std::string head(8, '\0');  // a chunk's length and type
    file.seekg(kFirstChunkAt);
    while (file.read(head.data(), std::ssize(head))) {
        if (head.ends_with("IEND")) return true;
        std::streamoff length = bigEndian(head.substr(0, 4));
        if (head.ends_with(engine::kCoverageChunk) &&
            size_t(length) <= engine::coverageChunkBytes(engine::kMostDrawnBands, engine::kMostOpaqueBoxes)) {
            std::string numbers(size_t(length), '\0');
            if (!file.read(numbers.data(), std::ssize(numbers))) return false;
            engine::Coverage coverage;
            if (readCoverage(numbers, info.size, coverage)) info.coverage = std::move(coverage);
            length = 0;
        }
        file.seekg(length + kChecksumSize, std::ios::cur);
    }
    return false;
}

}  // namespace

std::optional<PngInfo> pngInfo(const std::filesystem::path& file) {
    std::string header(kHeightAt + 4, '\0');
    std::ifstream bytes(file, std::ios::binary);
    bytes.read(header.data(), std::ssize(header));
    const uint32_t width = bigEndian(header.substr(kWidthAt, 4));
    const uint32_t height = bigEndian(header.substr(kHeightAt, 4));
    const auto fits = [](uint32_t side) { return side > 0 && side <= kLongestSide; };
    if (!header.starts_with(kSignature) || !fits(width) || !fits(height)) return {};
    PngInfo info{{width, height}, {}};
    if (!readChunks(bytes, info)) return {};
    return info;
}

std::optional<engine::Size> pngSize(const std::filesystem::path& file) {
    const std::optional<PngInfo> info = pngInfo(file);
    if (!info) return {};
    return info->size;
}

}  // namespace platform
