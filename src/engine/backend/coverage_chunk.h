#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// The baker tells in each picture which part of it shows and which part hides what lies beneath, so that a
// frame need not blend, or even draw, what cannot be seen. It is a private PNG chunk, which decoders skip:
// eight big-endian 32-bit numbers, the box around every pixel that is not wholly clear and then the
// largest box of wholly opaque pixels, each as left, top, width and height in pixels from the top left.
// A box of no width is empty.
inline constexpr std::string_view kCoverageChunk = "mvOp";
inline constexpr size_t kCoverageChunkBytes = 8 * 4;

}  // namespace engine
