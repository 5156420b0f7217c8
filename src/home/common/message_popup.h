#pragma once

#include "engine/node.h"

namespace mivu {

// A line of text on a board, with an OK button that closes it. It blocks nothing that lies under it.
struct MessagePopup {
    const char* english;
    const char* russian;
    engine::Colour colour = engine::kWhite;
    float textY = 162;
    float okY = 85;
    int z = 1100;

    // Does nothing while the screen is already showing this message.
    void showOn(engine::Node& screen) const;
};

inline constexpr MessagePopup NotEnoughMoneyPopup{"Not enough money", "Недостаточно денег", {157, 104, 64}};
inline constexpr MessagePopup FullPlatesPopup{"Not enough space", "Все тарелки заняты"};

}  // namespace mivu
