#include "platform/png_size.h"

#include <fstream>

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

// The decoder does not notice the end of a file, and would go on reading a truncated one for ever.
bool chunksReachTheEnd(std::istream& file) {
    constexpr std::streamoff kChecksumSize = 4;
    std::string head(8, '\0');  // a chunk's length and type
    file.seekg(kFirstChunkAt);
    while (file.read(head.data(), std::ssize(head))) {
        if (head.ends_with("IEND")) return true;
        file.seekg(bigEndian(head.substr(0, 4)) + kChecksumSize, std::ios::cur);
    }
    return false;
}

}  // namespace

std::optional<engine::Size> pngSize(const std::filesystem::path& file) {
    std::string header(kHeightAt + 4, '\0');
    std::ifstream bytes(file, std::ios::binary);
    bytes.read(header.data(), std::ssize(header));
    const uint32_t width = bigEndian(header.substr(kWidthAt, 4));
    const uint32_t height = bigEndian(header.substr(kHeightAt, 4));
    const auto fits = [](uint32_t side) { return side > 0 && side <= kLongestSide; };
    if (!header.starts_with(kSignature) || !fits(width) || !fits(height) || !chunksReachTheEnd(bytes))
        return {};
    return engine::Size{width, height};
}

}  // namespace platform
