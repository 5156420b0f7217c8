#pragma once

#include "engine/button.h"

namespace mivu {

// The button that closes a pop-up. It plays no click.
inline engine::Ref<engine::Button> makeOkButton(std::function<void()> close) {
    auto button = engine::Button::create("UI/ShopUI/NotEnoughMoneyOK.png");
    button->onTap = std::move(close);
    return button;
}

}  // namespace mivu
