#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace art {

// A PNG chunk: its length, type, data and checksum.
std::string pngChunk(std::string_view type, std::string_view data);

// A PNG file of 8-bit straight RGBA pixels, row by row from the top, with `chunks` (whole chunks) after the
// pixels, packed as tightly as zlib can.
std::string pngFile(int width, int height, std::span<const uint8_t> rgba, std::string_view chunks);

}  // namespace art
