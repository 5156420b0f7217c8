#pragma once

#include "engine/label.h"
#include "engine/scene.h"

namespace platform {

inline constexpr engine::Colour kDialogInk{90, 58, 38};

constexpr engine::TextStyle dialogText(float size) {
    return {.font = "system", .size = size, .colour = kDialogInk};
}

// A panel in the middle of the screen, over the dimmed and paused game.
class Dialog : public engine::Layer {
protected:
    engine::Node& addPanel(std::string_view picture);
    static void close();
};

void openDialog(engine::Ref<engine::Scene> dialog);

}  // namespace platform
