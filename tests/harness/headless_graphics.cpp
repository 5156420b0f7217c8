/*
 * Records what a frame would draw and paints it with cairo when a picture is asked for. Loading
 * stores just a path or a mask under a new id, and `present` keeps the quads. `paint` then looks
 * up each textured quad's source, decodes and tints it, and draws the quads in order into one
 * pixel vector. A texture must therefore still be held when `paint` runs, not merely when its
 * frame is presented.
 */
#include "harness/headless_graphics.h"

#include <cairo.h>

#include <algorithm>

#include "platform/handle.h"
#include "platform/png_size.h"

namespace harness {
namespace {

using engine::Quad;
using engine::Vec2;
using Surface = platform::Handle<cairo_surface_t, cairo_surface_destroy>;

// The surface borrows the vector's memory, so the vector must outlive it and keep its size. Rows
// are packed at four bytes a pixel.
Surface surfaceOver(std::vector<uint32_t>& pixels, engine::Size size) {
    return Surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                       CAIRO_FORMAT_ARGB32, int(size.width), int(size.height),
                                                       int(size.width) * 4));
}

uint32_t* pixelsOf(const Surface& surface) {
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface.get()));
}

Surface whiteThrough(const engine::Mask& mask) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, mask.width, mask.height));
    // Copies the alpha byte into all four channels: 0x80 becomes 0x80808080. As cairo's ARGB32 is
    // premultiplied, that is white at that alpha, ready for `tint` to colour.
    std::ranges::transform(mask.alpha, pixelsOf(surface), [](uint32_t alpha) { return alpha * 0x01010101; });
    return surface;
}

engine::Size sizeOf(const Surface& surface) {
    return {cairo_image_surface_get_width(surface.get()), cairo_image_surface_get_height(surface.get())};
}

void tint(const Surface& surface, engine::Colour colour) {
    cairo_surface_flush(surface.get());
    const engine::Size size = sizeOf(surface);
    for (uint32_t& pixel : std::span(pixelsOf(surface), size_t(size.width * size.height))) {
        // Scales one channel: 200 with a factor of 128 gives 25600 / 255 = 100. Alpha takes the
        // factor 255 and stays as it was; the colour's own alpha is applied when `paint` paints
        // the quad.
        const auto channel = [&](int shift, uint32_t factor) {
            return (pixel >> shift & 0xFF) * factor / 255 << shift;
        };
        pixel = channel(24, 255) | channel(16, colour.r) | channel(8, colour.g) | channel(0, colour.b);
    }
    cairo_surface_mark_dirty(surface.get());
}

// As a veil of that colour blended over every pixel.
void veil(std::vector<uint32_t>& pixels, engine::Colour colour) {
    constexpr uint32_t kFull = 255;
    for (uint32_t& pixel : pixels) {
        const auto channel = [&](int shift, uint32_t over) {
            return ((pixel >> shift & 0xFF) * (kFull - colour.a) + over * colour.a + kFull / 2) / kFull
                   << shift;
        };
        pixel = (pixel & 0xFF000000) | channel(16, colour.r) | channel(8, colour.g) | channel(0, colour.b);
    }
}

// Samples as a graphics card does: whole pixels inside the corners, filtered between four texels.
void setTexture(cairo_t* context, const Surface& texture, const Quad& quad) {
    const engine::Size size = sizeOf(texture);
    const Vec2 extent = size.at({quad.source.size.width, quad.source.size.height});
    // The step on screen for one texel: 64 texels along an edge of 128 pixels step by 2. Corners
    // 0, 1 and 3 fix the mapping; corner 2 counts just for the clip in `paint`.
    const Vec2 across = (quad.corners[1] - quad.corners[0]) * (1 / extent.x);
    const Vec2 down = (quad.corners[3] - quad.corners[0]) * (1 / extent.y);
    const cairo_matrix_t toScreen{across.x, across.y, down.x, down.y, quad.corners[0].x, quad.corners[0].y};
    // A quad without area has no inverse mapping, and cairo would put the context in an error
    // state over it, so the source becomes transparent instead.
    if (!std::isnormal(across.x * down.y - across.y * down.x))
        return cairo_set_source_rgba(context, 0, 0, 0, 0);
    cairo_transform(context, &toScreen);
    const Vec2 corner = size.at(quad.source.origin);
    // Setting the source makes a new pattern, so the filter and the extend mode have to follow it.
    // Padding keeps the filter from blending the texture's edge with transparency.
    cairo_set_source_surface(context, texture.get(), -corner.x, -corner.y);
    cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
}

}  // namespace

engine::LoadedTexture HeadlessGraphics::add(Source source, engine::Size size) {
    // Counted up before use, so ids start at 1 and a released id is not given out again.
    const auto id = engine::TextureId(++uploads);
    sources[id] = std::move(source);
    return {id, size, size_t(size.width * size.height) * 4};
}

engine::LoadedTexture HeadlessGraphics::loadPicture(const std::string& asset) {
    const std::optional<platform::PngInfo> info = platform::pngInfo(assets / asset);
    if (!info) return {};
    engine::LoadedTexture texture = add({assets / asset}, info->size);
    texture.coverage = info->coverage;
    return texture;
}

engine::LoadedTexture HeadlessGraphics::loadMask(const engine::Mask& mask) {
    return add({{}, mask}, {mask.width, mask.height});
}

std::vector<uint32_t> HeadlessGraphics::paint() const {
    std::vector<uint32_t> pixels(size_t(screen.width * screen.height), 0xFF000000);
    const Surface target = surfaceOver(pixels, screen);
    // The veil falls between two quads: with `beneath.quads` at 3 of 5, quads 0 to 2 lie under it
    // and 3 and 4 above. A count at or past the end is handled after the loop.
    for (size_t nth = 0; nth < quads.size(); ++nth) {
        // As the window copies the picture kept of the quads beneath, with the veil taken into it.
        if (nth == beneath.quads && beneath.veil) veil(pixels, *beneath.veil);
        const Quad& quad = quads[nth];
        // A new context for each quad, so that no clip, transform or operator carries over to the
        // next.
        const platform::Handle<cairo_t, cairo_destroy> owned(cairo_create(target.get()));
        cairo_t* context = owned.get();
        cairo_set_antialias(context, CAIRO_ANTIALIAS_NONE);
        if (const auto& clip = quad.clip) {
            cairo_rectangle(context, clip->left, clip->top, clip->width(), clip->height());
            cairo_clip(context);
        }
        for (const Vec2 corner : quad.corners) cairo_line_to(context, corner.x, corner.y);
        cairo_clip(context);
        cairo_set_source_rgb(context, quad.colour.r / 255.0, quad.colour.g / 255.0, quad.colour.b / 255.0);
        if (quad.texture != engine::kNoTexture) {
            // `at` throws for a texture released since the frame was presented.
            const auto& [file, mask] = sources.at(quad.texture);
            const Surface texture = file.empty() ? whiteThrough(mask)
                                                 : Surface(cairo_image_surface_create_from_png(file.c_str()));
            tint(texture, quad.colour);
            setTexture(context, texture, quad);
        }
        // Painted as the window paints it, so that a quad wrongly taken for opaque shows.
        if (quad.opaque) cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
        cairo_paint_with_alpha(context, quad.colour.a / 255.0);
    }
    if (beneath.quads >= quads.size() && beneath.veil) veil(pixels, *beneath.veil);
    return pixels;
}

void HeadlessGraphics::savePng(const std::filesystem::path& file) const {
    std::vector<uint32_t> pixels = paint();
    // A bare file name has an empty parent path; made absolute, it has a folder to create.
    create_directories(absolute(file).parent_path());
    if (cairo_surface_write_to_png(surfaceOver(pixels, screen).get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace harness
