/*
 * Measures and draws letters with fonts that are opened once and kept by the name asked for.
 * Measuring sets a font to one large size and divides by it, so the results are fractions of the
 * font size; drawing uses the real pixel size. Both share one open font, so each call gets it
 * through `face`, which sets the size that call needs.
 */
#include "platform/ttf_typesetter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <utility>

#include "platform/handle.h"

namespace platform {
namespace {

constexpr const char* kSystemFont = "Fonts/System.ttf";
// Metrics come in whole pixels, so they are taken from a size at which that does not matter.
constexpr int kMeasuringSize = 1000;

}  // namespace

struct TtfTypesetter::Face {
    std::vector<char> bytes;  // the file, so that a new letter reads none
    // Reads from `bytes` while it is open, so it is declared after them and closed before they go.
    Handle<TTF_Font, TTF_CloseFont> font;
    int pixelSize = kMeasuringSize;
};

TtfTypesetter::TtfTypesetter(std::filesystem::path assets, engine::Device& device)
    : assets(std::move(assets)), device(device) {
    TTF_Init();
}

TtfTypesetter::~TtfTypesetter() {
    // The fonts must close before the library shuts down; left to the member's own destructor,
    // they would close after it.
    faces.clear();
    TTF_Quit();
}

TtfTypesetter::Face* TtfTypesetter::face(const std::string& font, int pixelSize) {
    std::unique_ptr<Face>& face = faces[font];
    // A font that failed to open keeps its entry with a null handle, so it is reported once and
    // not read again.
    if (!face) {
        face = std::make_unique<Face>();
        const std::string asset = font.ends_with(".ttf") ? font : kSystemFont;
        std::ifstream file(assets / asset, std::ios::binary);
        face->bytes.assign(std::istreambuf_iterator<char>(file), {});
        SDL_RWops* source = SDL_RWFromConstMem(face->bytes.data(), static_cast<int>(face->bytes.size()));
        // The 1 hands `source` over to SDL_ttf, which closes it even when the font cannot be
        // opened.
        if (source) face->font.reset(TTF_OpenFontRW(source, 1, kMeasuringSize));
        if (face->font) {
            TTF_SetFontHinting(face->font.get(), TTF_HINTING_NONE);
        } else {
            device.reportMissing(asset);
        }
    }
    if (!face->font || pixelSize < 1) return nullptr;
    if (std::exchange(face->pixelSize, pixelSize) != pixelSize) TTF_SetFontSize(face->font.get(), pixelSize);
    return face.get();
}

engine::FontMetrics TtfTypesetter::metrics(const std::string& font) {
    const Face* measured = face(font, kMeasuringSize);
    if (!measured) return {};
    int capHeight = 0;
    TTF_GlyphMetrics32(measured->font.get(), 'H', nullptr, nullptr, nullptr, &capHeight, nullptr);
    return {float(TTF_FontLineSkip(measured->font.get())) / kMeasuringSize,
            float(capHeight) / kMeasuringSize};
}

float TtfTypesetter::advance(const std::string& font, char32_t letter) {
    int pixels = 0;
    if (const Face* measured = face(font, kMeasuringSize)) {
        TTF_GlyphMetrics32(measured->font.get(), letter, nullptr, nullptr, nullptr, nullptr, &pixels);
    }
    return float(pixels) / kMeasuringSize;
}

engine::GlyphImage TtfTypesetter::rasterise(const std::string& font, char32_t letter, int pixelSize,
                                            int outline) {
    const Face* sized = face(font, pixelSize);
    if (!sized) return {};
    TTF_Font* ttf = sized->font.get();
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(ttf, letter, &left, nullptr, nullptr, &top, nullptr);

    // The stroke alone is hollow, so the letter itself is laid into it.
    const int margin = outline + 1;
    engine::Mask mask;
    for (const int stroke : {0, outline}) {
        TTF_SetFontOutline(ttf, stroke);
        const Handle<SDL_Surface, SDL_FreeSurface> drawn(
            TTF_RenderGlyph32_Blended(ttf, letter, {255, 255, 255, 255}));
        // Put back before any return, since the next caller shares this font.
        TTF_SetFontOutline(ttf, 0);
        if (!drawn) return {};
        if (mask.alpha.empty()) {
            mask = {drawn->w + 2 * margin, drawn->h + 2 * margin};
            mask.alpha.resize(size_t(mask.width) * mask.height);
        }
        // With an outline of 2 the margin is 3: the letter goes in at 3 and its stroke, 2 pixels
        // larger on each side, at 1, so their centres meet and one clear pixel is left around.
        const int inset = margin - stroke;
        for (int y = 0; y < std::min(drawn->h, mask.height - inset); ++y) {
            const auto* row = static_cast<const uint32_t*>(drawn->pixels) + ptrdiff_t{y} * drawn->pitch / 4;
            for (int x = 0; x < std::min(drawn->w, mask.width - inset); ++x) {
                uint8_t& coverage = mask.alpha[(y + inset) * mask.width + x + inset];
                // Alpha is the top byte. Letter and stroke add up where their soft edges meet,
                // held at 255: 200 and 100 give 255, not 44.
                coverage = static_cast<uint8_t>(std::min(255U, coverage + (row[x] >> 24)));
            }
        }
        if (outline == 0) break;
    }
    return {std::move(mask), {std::min(left, 0) - margin, std::max(top, TTF_FontAscent(ttf)) + margin}};
}

}  // namespace platform
