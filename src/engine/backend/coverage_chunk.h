#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// The baker tells in each picture which part of it shows and which part hides what lies beneath, so that a
// frame need not blend, or even draw, what cannot be seen. It is a private PNG chunk, which decoders skip,
// of big-endian 32-bit numbers: how many bands follow and the bands, then how many opaque boxes follow and
// the boxes, each box as left, top, width and height in pixels from the top left. The bands cut the box
// around every pixel that is not wholly clear across into whole rows, from the top, and each holds what its
// rows and the rows just beside them draw. Every pixel of an opaque box is wholly opaque; the largest comes
// first, and they share no pixel.
inline constexpr std::string_view kCoverageChunk = "mvOp";
inline constexpr int kMostDrawnBands = 4;
inline constexpr int kMostOpaqueBoxes = 4;
inline constexpr size_t kCoverageNumberBytes = 4;
inline constexpr size_t kCoverageBoxBytes = 4 * kCoverageNumberBytes;

constexpr size_t coverageChunkBytes(size_t bands, size_t opaqueBoxes) {
    return 2 * kCoverageNumberBytes + (bands + opaqueBoxes) * kCoverageBoxBytes;
}

}  // namespace engine
