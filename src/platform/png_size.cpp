#include "platform/png_size.h"

#include <fstream>

namespace platform {
namespace {

constexpr std::string_view kSignature = "\x89PNG";
constexpr size_t kWidthAt = 16;
constexpr size_t kHeightAt = 20;
constexpr uint32_t kLongestSide = 16384;

uint32_t bigEndian(std::string_view bytes) {
    uint32_t value = 0;
    for (const unsigned char byte : bytes) value = value << 8 | byte;
    return value;
}

}  // namespace

std::optional<engine::Size> pngSize(const std::filesystem::path& file) {
    std::string header(kHeightAt + 4, '\0');
    std::ifstream(file, std::ios::binary).read(header.data(), std::ssize(header));
    const uint32_t width = bigEndian(header.substr(kWidthAt, 4));
    const uint32_t height = bigEndian(header.substr(kHeightAt, 4));
    const auto fits = [](uint32_t side) { return side > 0 && side <= kLongestSide; };
    if (!header.starts_with(kSignature) || !fits(width) || !fits(height)) return {};
    return engine::Size{width, height};
}

}  // namespace platform
