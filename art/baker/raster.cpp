/*
 * Renders SVG markup through librsvg and cairo, finds the drawn part, copies pieces between
 * rasters and saves PNG files. Pixels stay premultiplied throughout, so a wholly clear one is 0,
 * which the search for ink relies on. Only saving converts them to straight RGBA.
 */
#include "baker/raster.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <memory>
#include <span>

#include "baker/coverage.h"
#include "baker/png_file.h"

namespace art {
namespace {

using Rgba = std::array<uint8_t, 4>;
constexpr int kAlpha = 3;

// Takes over the error, and copies its message before freeing it.
[[noreturn]] void throwError(GError* error) {
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

// Undoes cairo's premultiplying, rounding to nearest: a channel of 64 at alpha 128 becomes (64 *
// 255 + 64) / 128 = 128.
Rgba straighten(uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        const uint32_t value = pixel >> shift & 0xff;
        return static_cast<uint8_t>(alpha == 0xff ? value : (value * 0xff + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

// One pixel deep is as far as linear filtering looks.
void bleed(std::vector<Rgba>& pixels, int width, int height) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgba drawn = pixels[y * width + x];
            if (drawn[kAlpha] == 0) continue;
            for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, height - 1); ++nearY) {
                for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, width - 1); ++nearX) {
                    Rgba& neighbour = pixels[nearY * width + nearX];
                    // Gives clear pixels a colour so that filtering does not darken the edges.
                    // Their alpha stays 0, so they never spread it further, and the pass can work
                    // in place.
                    if (neighbour[kAlpha] == 0) neighbour = {drawn[0], drawn[1], drawn[2], 0};
                }
            }
        }
    }
}

}  // namespace

Raster Raster::render(const std::string& markup, int density) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(markup.data()), markup.size(), &error),
        g_object_unref);
    if (!handle) throwError(error);
    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height)) {
        throw std::runtime_error("the drawing has no width and height");
    }

    // Rounding up before scaling keeps each image an exact multiple of the plain one: a width of
    // 10.2 gives 11 and 22, not 21.
    Raster raster(int(std::ceil(width)) * density, int(std::ceil(height)) * density);
    // Cairo draws straight into the raster's own pixels, so they must not be reallocated while the
    // surface lives.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(raster.pixels.data()), CAIRO_FORMAT_ARGB32, raster.width,
        raster.height, raster.width * 4);
    cairo_t* context = cairo_create(surface);
    cairo_scale(context, density, density);
    const RsvgRectangle viewport{0, 0, width, height};
    const bool rendered = rsvg_handle_render_document(handle.get(), context, &viewport, &error);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    if (!rendered) throwError(error);
    return raster;
}

Box Raster::ink() const {
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (pixels[y * width + x] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // A clear drawing still gets one pixel, so that no image has zero size.
    if (right < 0) return {width / 2, height / 2, 1, 1};
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    // Adds a margin of one pixel where the canvas allows. Drawn columns 5 to 9 of 20 give left 4
    // and width 7.
    return {left, top, std::min(right + 2, width) - left, std::min(bottom + 2, height) - top};
}

Raster Raster::cut(const Box& box) const {
    Raster piece(box.width, box.height);
    // The box may reach outside this raster, as a crop about a centre can; paste skips that part.
    piece.paste(*this, -box.x, -box.y);
    return piece;
}

void Raster::paste(const Raster& source, int x, int y) {
    // Clips to both rasters. Ten columns pasted at x = -4 into a width of 8 start at source column
    // 4 and copy 6.
    const int left = std::max(x, 0);
    const int count = std::min(x + source.width, width) - left;
    if (count <= 0) return;
    for (int row = std::max(y, 0); row < std::min(y + source.height, height); ++row) {
        std::copy_n(&source.pixels[(row - y) * source.width + left - x], count, &pixels[row * width + left]);
    }
}

void Raster::savePng(const std::filesystem::path& path) const {
    std::vector<Rgba> straight(pixels.size());
    std::ranges::transform(pixels, straight.begin(), straighten);
    // Must follow straightening, as a premultiplied clear pixel cannot hold a colour. The coverage
    // below is taken from the untouched pixels.
    bleed(straight, width, height);

    const std::span<const uint8_t> rgba(reinterpret_cast<const uint8_t*>(straight.data()),
                                        straight.size() * sizeof(Rgba));
    const std::string bytes = pngFile(width, height, rgba, coverageChunk(*this));

    std::ofstream file(path, std::ios::binary);
    // Flushing here brings out a late write error, such as a full disk, before the file counts as
    // baked.
    if (!file.write(bytes.data(), std::ssize(bytes)) || !file.flush())
        throw std::runtime_error("cannot write " + path.string());
}

}  // namespace art
