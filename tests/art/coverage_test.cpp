#include "baker/coverage.h"

#include <gtest/gtest.h>

#include "harness/fakes.h"
#include "platform/png_size.h"

namespace art {

bool operator==(const Box& one, const Box& other) {
    return one.x == other.x && one.y == other.y && one.width == other.width && one.height == other.height;
}

namespace {

constexpr uint32_t kOpaqueRed = 0xFFFF0000;
constexpr uint32_t kHalfRed = 0x80FF0000;

// Rows of '#' for opaque, '+' for see-through and '.' for clear pixels, each standing for a block of
// `scale` by `scale` pixels, so that bands, which start on every eighth row, can fit the drawing.
Raster drawing(const std::vector<std::string>& rows, int scale) {
    Raster raster(int(rows[0].size()) * scale, int(rows.size()) * scale);
    for (int y = 0; y < raster.height; ++y) {
        for (int x = 0; x < raster.width; ++x) {
            const char pixel = rows[size_t(y / scale)][size_t(x / scale)];
            raster.pixels[size_t(y) * raster.width + x] = pixel == '#'   ? kOpaqueRed
                                                          : pixel == '+' ? kHalfRed
                                                                         : 0;
        }
    }
    return raster;
}

TEST(Coverage, BandsFollowWhatTheRowsDrawAndOpaqueBoxesWhatHides) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        std::vector<Box> bands;
        std::vector<Box> opaque;
    };
    constexpr int kScale = 8;
    const Case cases[] = {
        {"clear", {"....", "...."}, {}, {}},
        {"a block is one band and one box", {"....", ".##.", "...."}, {{8, 8, 16, 8}}, {{8, 8, 16, 8}}},
        {"a frame is not cut around its clear middle",
         {"########", "#......#", "#......#", "#......#", "#......#", "#......#", "#......#", "########"},
         {{0, 0, 64, 64}},
         {{0, 0, 64, 8}, {0, 56, 64, 8}, {0, 8, 8, 48}, {56, 8, 8, 48}}},
        {"a thin stem under a wide top",
         {"++++++++", "++++++++", "...++...", "...++...", "...++...", "...++...", "...++...", "...++..."},
         // Each band holds the columns of the rows beside it, which filtering blends in.
         {{0, 0, 64, 24}, {24, 24, 16, 40}},
         {}},
        {"rounded corners leave the sides to further boxes",
         {".######.", "########", "########", "########", "########", "########", "########", ".######."},
         {{0, 0, 64, 64}},
         {{0, 8, 64, 48}, {8, 0, 48, 8}, {8, 56, 48, 8}}},
    };
    for (const auto& [what, rows, bands, opaque] : cases) {
        SCOPED_TRACE(what);
        const Raster raster = drawing(rows, kScale);
        EXPECT_EQ(drawnBands(raster), bands);
        EXPECT_EQ(opaqueBoxes(raster), opaque);
    }
}

// Bands grow by the pixel that filtering reaches beside them, but meet exactly where they were cut, so that
// no pixel is drawn twice; opaque boxes shrink by that pixel.
TEST(Coverage, TheGameReadsTheBandsAndBoxesWithRoomForFiltering) {
    const harness::TemporaryFolder folder;
    const Raster raster = drawing(
        {"++++++++", "++++++++", "...++...", "...++...", "...##...", "...##...", "...##...", "...##..."}, 8);
    raster.savePng(folder.path / "stem.png");
    const std::optional<platform::PngInfo> info = platform::pngInfo(folder.path / "stem.png");
    ASSERT_TRUE(info);
    const engine::Coverage& coverage = info->coverage;
    constexpr float kPixel = 1.0F / 64;
    const auto near = [](const engine::Rect& one, const engine::Rect& other) {
        return std::abs(one.origin.x - other.origin.x) < 1e-6 &&
               std::abs(one.origin.y - other.origin.y) < 1e-6 &&
               std::abs(one.size.width - other.size.width) < 1e-6 &&
               std::abs(one.size.height - other.size.height) < 1e-6;
    };
    EXPECT_TRUE(near(coverage.drawn, {{0, 0}, {1, 1}}));
    ASSERT_EQ(coverage.bands.size(), 2);
    EXPECT_TRUE(near(coverage.bands[0], {{0, 0}, {1, 24 * kPixel}}));
    EXPECT_TRUE(near(coverage.bands[1], {{23 * kPixel, 24 * kPixel}, {18 * kPixel, 40 * kPixel}}));
    ASSERT_EQ(coverage.opaque.size(), 1);
    EXPECT_TRUE(near(coverage.opaque[0], {{25 * kPixel, 33 * kPixel}, {14 * kPixel, 31 * kPixel}}));
}

}  // namespace
}  // namespace art
