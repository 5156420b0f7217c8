/*
 * Gives dialogs a dimmed backdrop with a centred panel, and shows them through the stage's single
 * dialog slot, which close() empties.
 */
#include "platform/kits/dialog.h"

#include "engine/colour_layer.h"
#include "engine/engine.h"
#include "engine/sprite.h"

namespace platform {
namespace {

constexpr engine::Colour kDimmer{40, 24, 12, 170};

}  // namespace

engine::Node& Dialog::addPanel(std::string_view picture) {
    const engine::Rect visible = engine::visibleArea();
    // Added before the panel, so that the panel is drawn over it.
    addChildAt(engine::ColourLayer::create(kDimmer, visible.size), visible.origin);
    return *addChildAt(engine::Sprite::create(picture), visible.centre());
}

void Dialog::close() {
    openDialog(nullptr);
}

void openDialog(engine::Ref<engine::Scene> dialog) {
    engine::Engine::current().stage.setDialog(std::move(dialog));
}

}  // namespace platform
