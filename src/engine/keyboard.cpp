/*
 * Keeps the device's keyboard and the attached field in step, letting go of the old field before
 * taking a new one.
 */
#include "engine/keyboard.h"

#include <utility>

#include "engine/text_field.h"

namespace engine {

void Keyboard::attach(const Ref<TextField>& to) {
    if (to == field) return;
    detach();
    field = to;
    device.showKeyboard(true);
    field->setAttached(true);
}

void Keyboard::detach() {
    if (!field) return;
    device.showKeyboard(false);
    // `field` is empty before setAttached runs, so a detach from within that call finds nothing to
    // do.
    std::exchange(field, nullptr)->setAttached(false);
}

void Keyboard::detachUnlessAt(Vec2 point) {
    if (field && !field->containsWorldPoint(point)) detach();
}

void Keyboard::type(std::string_view text) {
    if (field) field->insert(text);
}

void Keyboard::backspace() {
    if (field) field->backspace();
}

}  // namespace engine
