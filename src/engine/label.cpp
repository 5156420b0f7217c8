/*
 * Lays text out whenever the text, the style or a width limit is set, and keeps the letters with
 * their pen positions in the label's own units. Layout measures in ems, so it needs no glyphs.
 * Drawing reads the stored letters and asks the font for glyphs in the pixel size that the
 * painter's scale calls for, so another scale means other glyphs but no new layout.
 */
#include "engine/label.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/line_breaking.h"
#include "engine/painter.h"
#include "engine/utf8.h"

namespace engine {

Ref<Label> Label::create(std::string_view text, const TextStyle& style) {
    return std::make_shared<Label>(text, style);
}

Label::Label(std::string_view text, const TextStyle& style) : content(text) {
    anchor = {0.5, 0.5};
    setStyle(style);
}

void Label::setText(std::string_view text) {
    if (text == content) return;
    content = text;
    layOut();
}

void Label::setStyle(const TextStyle& style) {
    // An empty font name keeps the font in use; only a label that has none yet looks one up
    // regardless.
    if (!font || !style.font.empty()) font = &Engine::current().fonts.font(style.font);
    textStyle = style;
    // The name is a view of the caller's text, which may be gone later. Empty, it also lets a
    // changed copy of style() be passed back without losing the font.
    textStyle.font = {};
    layOut();
}

void Label::shrinkToFit(float width) {
    maxWidth = width;
    layOut();
}

void Label::wrapAt(float width) {
    wrapWidth = width;
    layOut();
}

float Label::emsOf(std::u32string_view line) const {
    float ems = 0;
    for (const char32_t code : line) ems += font->advance(code);
    return ems;
}

std::vector<std::u32string> Label::lines() const {
    // Breaks at the style's size, not the shrunken one, so shrinking never changes where lines
    // end.
    return breakLines(decodeUtf8(content), textStyle.size, wrapWidth,
                      [this](char32_t letter) { return font->advance(letter); });
}

void Label::layOut() {
    const std::vector<std::u32string> broken = lines();
    float widestEms = 0;
    for (const std::u32string& line : broken) widestEms = std::max(widestEms, emsOf(line));
    const float margins = 2 * textStyle.outlineWidth;
    fontSize = textStyle.size;
    // At size 20, 10 ems with an outline of 2 need 204 units; a limit of 165 gives floor(161 / 10)
    // = 16. The size stops at 1, so a very narrow limit can still be exceeded.
    if (widestEms * fontSize + margins > maxWidth) {
        // In whole units, or every text would need glyphs of its own.
        fontSize = std::max(1.0F, std::floor((maxWidth - margins) / widestEms));
    }
    // With a line height of 24, capitals 14 high and no outline, a single line has its baseline at
    // 24 - (24 + 14) / 2 = 5, which leaves 5 units below and above the capitals.
    const float lineHeight = font->metrics.lineHeight * fontSize;
    size = {widestEms * fontSize + margins, lineHeight * static_cast<float>(broken.size()) + margins};

    // Capitals and digits sit in the middle of their line, which is where the eye expects them on a button.
    float baseline =
        size.height - textStyle.outlineWidth - (lineHeight + font->metrics.capHeight * fontSize) / 2;
    letters.clear();
    for (const std::u32string& line : broken) {
        float x = (size.width - emsOf(line) * fontSize) / 2;
        for (const char32_t code : line) {
            letters.push_back({code, {x, baseline}});
            x += font->advance(code) * fontSize;
        }
        baseline -= lineHeight;
    }
}

void Label::draw(const Painter& painter) const {
    // All the outlines first, so that none covers the letter before it.
    if (textStyle.outlineWidth > 0) drawLetters(painter, textStyle.outlineWidth, textStyle.outlineColour);
    drawLetters(painter, 0, textStyle.colour);
}

void Label::drawLetters(const Painter& painter, float outline, Colour colour) const {
    const auto inPixels = [&](float units) {
        return static_cast<int>(std::lround(units * painter.pixelsPerUnit));
    };
    const float unitsPerPixel = 1 / painter.pixelsPerUnit;
    // Upright text at its own size starts each letter on a whole pixel, and so stays sharp.
    const bool snaps = painter.toPixels.xAxis == Vec2{painter.pixelsPerUnit, 0};
    for (const auto& [code, pen] : letters) {
        const Glyph& glyph = font->glyph(code, inPixels(fontSize), inPixels(outline));
        Vec2 topLeft = pen + glyph.topLeft * unitsPerPixel;
        if (snaps) {
            // A pen at pixel (10.3, 20.6) moves by -0.3 and -0.4 pixels to reach (10, 21). The y
            // term has the opposite sign because pixel rows count downwards while the label's y
            // goes up.
            const Vec2 pixel = painter.toPixels.apply(pen);
            topLeft += Vec2{std::round(pixel.x) - pixel.x, pixel.y - std::round(pixel.y)} * unitsPerPixel;
        }
        const Vec2 extent = glyph.texture->pixels.size.at({unitsPerPixel, unitsPerPixel});
        // A Rect starts at its lower left corner, hence the step down by the glyph's height.
        const Rect area{topLeft - Vec2{0, extent.y}, {extent.x, extent.y}};
        painter.draw(*glyph.texture, area, {{}, {1, 1}}, colour.faded(opacity));
    }
}

}  // namespace engine
