#pragma once

#include "engine/backend/typesetter.h"
#include "engine/texture_cache.h"

namespace engine {

struct Glyph {
    Texture* texture = nullptr;
    Vec2 topLeft;  // pixels from the pen on the baseline, y up
};

// One typeface. Each letter is measured once, and rasterised once for each size it is drawn at.
class Font {
public:
    Font(std::string name, Typesetter& typesetter, Graphics& graphics, TextureCache& textures);

    float advance(char32_t letter);
    const Glyph& glyph(char32_t letter, int pixelSize, int outline);

    const FontMetrics metrics;

private:
    std::string name;
    Typesetter& typesetter;
    Graphics& graphics;
    TextureCache& textures;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<uint64_t, Glyph> glyphs;
};

class FontCache {
public:
    FontCache(Typesetter& typesetter, Graphics& graphics, TextureCache& textures)
        : typesetter(typesetter), graphics(graphics), textures(textures) {}

    Font& font(std::string_view name);

private:
    Typesetter& typesetter;
    Graphics& graphics;
    TextureCache& textures;
    StringMap<Font> fonts;
};

}  // namespace engine
