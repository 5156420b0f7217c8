/*
 * Edits text by decoding the label's UTF-8 into code points, changing those and passing them to
 * `show`, which writes the label and sets the hint and caret to match. The label holds the only
 * copy of the text.
 */
#include "engine/text_field.h"

#include "engine/action.h"
#include "engine/colour_layer.h"
#include "engine/engine.h"
#include "engine/utf8.h"

namespace engine {
namespace {

constexpr float kHintOpacity = 0.55F;
constexpr float kCaretWidth = 3;
constexpr double kCaretBlinkSeconds = 0.5;
constexpr char32_t kDelete = 0x7F;

}  // namespace

Ref<TextField> TextField::create(std::string_view placeholder, const TextStyle& style, size_t maxLetters,
                                 Size area) {
    return std::make_shared<TextField>(placeholder, style, maxLetters, area);
}

TextField::TextField(std::string_view placeholder, const TextStyle& style, size_t maxLetters, Size area)
    : maxLetters(maxLetters) {
    anchor = {0.5, 0.5};
    size = area;
    hint = addChildAt(Label::create(placeholder, style), size.centre());
    typed = addChildAt(Label::create("", style), size.centre());
    // Half a letter's margin at each end.
    for (const Ref<Label>& label : {hint, typed}) label->shrinkToFit(size.width - style.size);
    hint->opacity = kHintOpacity;
    caret = addChild(ColourLayer::create(style.colour, {kCaretWidth, style.size}));
    caret->anchor = {0, 0.5};
    caret->visible = false;
}

bool TextField::onTouchBegan(Vec2 point) {
    if (!containsWorldPoint(point)) return false;
    // The keyboard is given a shared pointer, so the field must itself be owned by one, as
    // `create` sees to.
    Engine::current().keyboard.attach(std::static_pointer_cast<TextField>(shared_from_this()));
    return true;
}

void TextField::insert(std::string_view text) {
    std::u32string letters = decodeUtf8(typed->text());
    for (const char32_t letter : decodeUtf8(text)) {
        // Control characters are skipped and letters past the limit dropped: with 6 of 8 letters
        // typed, inserting "abc" adds "ab".
        if (letter >= ' ' && letter != kDelete && letters.size() < maxLetters) letters += letter;
    }
    show(letters);
}

void TextField::backspace() {
    std::u32string letters = decodeUtf8(typed->text());
    // Removes a whole code point, however many bytes it takes in UTF-8.
    if (!letters.empty()) letters.pop_back();
    show(letters);
}

void TextField::setAttached(bool attached) {
    hasKeyboard = attached;
    // The text stays the same; this brings the hint and caret into line with `hasKeyboard`.
    show(decodeUtf8(typed->text()));
    if (!attached && onKeyboardDetached) onKeyboardDetached();
}

void TextField::show(std::u32string_view letters) {
    typed->setText(encodeUtf8(letters));
    hint->visible = letters.empty() && !hasKeyboard;
    // Follows `setText`, as it reads the label's width. The text is centred, so in a field 300
    // wide, text 80 wide puts the caret at 150 + 40 = 190.
    caret->position = size.centre() + Vec2{typed->size.width / 2, 0};
    caret->visible = hasKeyboard;
    // Without this each edit would add another blink to those running. The caret, just made
    // visible, then starts a fresh blink.
    caret->stopAllActions();
    if (!hasKeyboard) return;
    // `engine::show` is the action; unqualified, the name would find this method.
    caret->runAction(repeatForever(
        sequence({delay(kCaretBlinkSeconds), hide(), delay(kCaretBlinkSeconds), engine::show()})));
}

}  // namespace engine
