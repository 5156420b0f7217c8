#include "baker/coverage.h"

#include <zlib.h>

#include <algorithm>
#include <vector>

#include "engine/backend/coverage_chunk.h"

namespace art {
namespace {

constexpr uint32_t kOpaque = 0xFF000000;

bool isOpaque(uint32_t pixel) {
    return (pixel & kOpaque) == kOpaque;
}

void appendBigEndian(std::string& bytes, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>(value >> shift & 0xFF));
}

}  // namespace

Box drawnBox(const Raster& raster) {
    int left = raster.width, top = raster.height, right = -1, bottom = -1;
    for (int y = 0; y < raster.height; ++y) {
        for (int x = 0; x < raster.width; ++x) {
            if (raster.pixels[size_t(y) * raster.width + x] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {};
    return {left, top, right + 1 - left, bottom + 1 - top};
}

// Row by row, each column's run of opaque pixels ending in that row is a bar of a histogram, and the
// largest box standing on the row is found with a stack of rising bars.
Box opaqueBox(const Raster& raster) {
    std::vector<int> heights(size_t(raster.width) + 1, 0);  // the last stays 0 and empties the stack
    std::vector<int> rising;
    Box best;
    for (int y = 0; y < raster.height; ++y) {
        for (int x = 0; x < raster.width; ++x)
            heights[x] = isOpaque(raster.pixels[size_t(y) * raster.width + x]) ? heights[x] + 1 : 0;
        rising.clear();
        for (int x = 0; x <= raster.width; ++x) {
            while (!rising.empty() && heights[rising.back()] >= heights[x]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if ((x - left) * height > best.width * best.height)
                    best = {left, y + 1 - height, x - left, height};
            }
            rising.push_back(x);
        }
    }
    return best;
}

std::string coverageChunk(const Raster& raster) {
    std::string chunk;
    appendBigEndian(chunk, engine::kCoverageChunkBytes);
    chunk += engine::kCoverageChunk;
    for (const Box& box : {drawnBox(raster), opaqueBox(raster)}) {
        for (const int number : {box.x, box.y, box.width, box.height})
            appendBigEndian(chunk, uint32_t(number));
    }
    const auto* typeAndData = reinterpret_cast<const Bytef*>(chunk.data() + 4);
    appendBigEndian(chunk, uint32_t(crc32(0, typeAndData, uInt(chunk.size() - 4))));
    return chunk;
}

}  // namespace art
