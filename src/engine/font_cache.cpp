/*
 * Measures and rasterises a letter when it is first asked for and keeps the result with its
 * typeface. Advances depend on the letter alone, while glyphs are stored under outline, pixel size
 * and letter packed into one number. The texture cache gets a loader for each glyph that refers
 * back to the font and to the glyph's map entry, so both must stay where they are.
 */
#include "engine/font_cache.h"

namespace engine {

Font::Font(std::string name, Typesetter& typesetter, Graphics& graphics, TextureCache& textures)
    : metrics(typesetter.metrics(name)),
      name(std::move(name)),
      typesetter(typesetter),
      graphics(graphics),
      textures(textures) {}

float Font::advance(char32_t letter) {
    const auto [entry, isNew] = advances.try_emplace(letter);
    if (isNew) entry->second = typesetter.advance(name, letter);
    return entry->second;
}

const Glyph& Font::glyph(char32_t letter, int pixelSize, int outline) {
    const auto [entry, isNew] =
        glyphs.try_emplace(uint64_t(outline) << 48 | uint64_t(pixelSize) << 32 | letter);
    Glyph& glyph = entry->second;
    // The entry exists before the digits are followed, which ends their ring: '7' asks for '8',
    // '9', '0' and on to '6', whose call finds '7' here.
    if (!isNew) return glyph;
    // An unordered_map keeps its elements in place as it grows, so `glyph` stays valid when the
    // digits below add entries.
    glyph.texture = &textures.add([this, &glyph, letter, pixelSize, outline] {
        const GlyphImage image = typesetter.rasterise(name, letter, pixelSize, outline);
        glyph.topLeft = image.topLeft;
        return image.mask.alpha.empty() ? LoadedTexture{} : graphics.loadMask(image.mask);
    });
    // Numbers change all the time, so their digits come together, and no later frame has to wait for one.
    if (letter >= '0' && letter <= '9') this->glyph(letter == '9' ? '0' : letter + 1, pixelSize, outline);
    return glyph;
}

Font& FontCache::font(std::string_view name) {
    if (const auto known = fonts.find(name); known != fonts.end()) return known->second;
    return fonts.try_emplace(std::string(name), std::string(name), typesetter, graphics, textures)
        .first->second;
}

}  // namespace engine
