#pragma once

#include "engine/label.h"

namespace engine {

// One line of typed text, anchored at its centre. A tap within `area` gives it the keyboard;
// Enter, a touch elsewhere or going to the background takes it away.
class TextField : public Node {
public:
    static Ref<TextField> create(std::string_view placeholder, const TextStyle& style, size_t maxLetters,
                                 Size area);

    TextField(std::string_view placeholder, const TextStyle& style, size_t maxLetters, Size area);

    const std::string& text() const { return typed->text(); }

    // Comes before the touched button acts, so a typed name is never lost.
    std::function<void()> onKeyboardDetached;

    bool onTouchBegan(Vec2 point) override;

    // For the keyboard.
    void insert(std::string_view text);
    void backspace();
    void setAttached(bool attached);

private:
    void show(std::u32string_view letters);

    size_t maxLetters;
    Ref<Label> hint;
    Ref<Label> typed;
    Ref<Node> caret;
    bool hasKeyboard = false;
};

}  // namespace engine
