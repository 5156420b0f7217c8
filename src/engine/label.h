#pragma once

#include <string>
#include <string_view>

#include "engine/node.h"

namespace engine {

class Font;

struct TextStyle {
    std::string_view font;  // a ".ttf" asset; any other name means the system's font
    float size = 0;
    Colour colour = kWhite;
    Colour outlineColour = kBlack;
    float outlineWidth = 0;
};

// UTF-8 text, anchored at its centre; several lines are centred on each other. Cheap to make in every frame.
class Label : public Node {
public:
    static Ref<Label> create(std::string_view text, const TextStyle& style);

    Label(std::string_view text, const TextStyle& style);

    const std::string& text() const { return content; }
    void setText(std::string_view text);
    // Its `font` is not kept.
    const TextStyle& style() const { return textStyle; }
    void setStyle(const TextStyle& style);

    // From now on, text that is wider than this is set smaller.
    void shrinkToFit(float width);
    // From now on, lines are broken at spaces to stay within this.
    void wrapAt(float width);

private:
    struct Letter {
        char32_t code;
        Vec2 pen;
    };

    void layOut();
    std::vector<std::u32string> lines() const;
    float emsOf(std::u32string_view line) const;
    void draw(const Painter& painter) const override;
    void drawLetters(const Painter& painter, float outline, Colour colour) const;

    std::string content;
    TextStyle textStyle;
    Font* font = nullptr;
    float maxWidth = INFINITY;
    float wrapWidth = INFINITY;
    float fontSize = 0;  // after shrinking
    std::vector<Letter> letters;
};

}  // namespace engine
