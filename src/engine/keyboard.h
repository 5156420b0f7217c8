#pragma once

#include <string_view>

#include "engine/backend/device.h"
#include "engine/node.h"

namespace engine {

class TextField;

// Knows which text field is being typed into. Without one, keys do nothing.
class Keyboard {
public:
    explicit Keyboard(Device& device) : device(device) {}

    void attach(const Ref<TextField>& to);
    void detach();
    void detachUnlessAt(Vec2 point);
    void type(std::string_view text);
    void backspace();

private:
    Device& device;
    Ref<TextField> field;
};

}  // namespace engine
