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

// Fractions of the picture, grown by `margin` pixels on each side that lies within it: a side on the
// picture's border stays, since filtering repeats the border's pixels. A box that does not lie inside the
// picture, or that shrinks to nothing, is taken for an empty one.
engine::Rect fractionOf(std::string_view numbers, engine::Size size, float margin) {
    const float left = bigEndian(numbers.substr(0, 4));
    const float top = bigEndian(numbers.substr(4, 4));
    const float right = left + float(bigEndian(numbers.substr(8, 4)));
    const float bottom = top + float(bigEndian(numbers.substr(12, 4)));
    if (right > size.width || bottom > size.height || right <= left || bottom <= top) return {};
    const float grownLeft = left > 0 ? std::max(left - margin, 0.0F) : 0;
    const float grownTop = top > 0 ? std::max(top - margin, 0.0F) : 0;
    const float grownRight = right < size.width ? std::min(right + margin, size.width) : size.width;
    const float grownBottom = bottom < size.height ? std::min(bottom + margin, size.height) : size.height;
    if (grownRight <= grownLeft || grownBottom <= grownTop) return {};
    return {{grownLeft / size.width, grownTop / size.height},
            {(grownRight - grownLeft) / size.width, (grownBottom - grownTop) / size.height}};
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
        if (head.ends_with(engine::kCoverageChunk) && length == engine::kCoverageChunkBytes) {
            std::string boxes(engine::kCoverageChunkBytes, '\0');
            if (!file.read(boxes.data(), std::ssize(boxes))) return false;
            const std::string_view numbers = boxes;
            // Linear filtering reaches half a pixel beyond where a pixel lands, so a whole one is allowed.
            info.coverage = {fractionOf(numbers.substr(0, 16), info.size, 1),
                             fractionOf(numbers.substr(16, 16), info.size, -1)};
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
