#include "baker/png_file.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "baker/sources.h"
#include "harness/fakes.h"

namespace art {
namespace {

// Every pixel of its own colour, in rows of an odd length, and the clear ones coloured too, as the baker
// bleeds colour into them for filtering: all of it must come back as it was written.
TEST(PngFile, ReadsBackThroughTheGamesDecoderAsTheSamePixels) {
    constexpr int kWidth = 7;
    constexpr int kHeight = 5;
    constexpr uint8_t kAlphas[] = {0, 0x80, 0xFF};
    std::vector<uint8_t> rgba;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            rgba.insert(rgba.end(), {uint8_t(x * 36), uint8_t(y * 60), uint8_t(x * y * 7),
                                     kAlphas[(x + y) % std::size(kAlphas)]});
        }
    }
    const harness::TemporaryFolder folder;
    const auto file = folder.path / "picture.png";
    writeFile(file, pngFile(kWidth, kHeight, rgba, {}));

    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> read(IMG_Load(file.c_str()), SDL_FreeSurface);
    ASSERT_TRUE(read) << SDL_GetError();
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> bytes(
        SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    ASSERT_EQ(bytes->w, kWidth);
    ASSERT_EQ(bytes->h, kHeight);
    std::vector<uint8_t> decoded;
    for (int y = 0; y < kHeight; ++y) {
        const auto* row = static_cast<const uint8_t*>(bytes->pixels) + ptrdiff_t(y) * bytes->pitch;
        decoded.insert(decoded.end(), row, row + kWidth * 4);
    }
    EXPECT_EQ(decoded, rgba);
}

}  // namespace
}  // namespace art
