#pragma once

#include <string>

#include "engine/backend/graphics.h"

namespace engine {

// In ems, so that text takes the same room on every display.
struct FontMetrics {
    float lineHeight = 1;
    float capHeight = 0;
};

struct GlyphImage {
    Mask mask;
    Vec2 topLeft;  // pixels from the pen on the baseline, y up
};

// A font is named by its asset; any other name means the system's font.
class Typesetter {
public:
    virtual ~Typesetter() = default;

    virtual FontMetrics metrics(const std::string& font) = 0;
    virtual float advance(const std::string& font, char32_t letter) = 0;
    // With an outline, the letter's silhouette grown by that many pixels.
    virtual GlyphImage rasterise(const std::string& font, char32_t letter, int pixelSize, int outline) = 0;
};

}  // namespace engine
