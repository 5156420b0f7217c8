#pragma once

#include <regex>

#include "harness/harness.h"

namespace harness {

// The price or lock that a shop shows, as "g499", "c27_2in1" or "lvl5"; empty for none.
// Several are run together, and so match no expectation.
inline std::string priceTag(const Harness& game) {
    static const std::regex kTagPicture(R"(UI/ShopUI/((g|c|lvl)\d+\w*)\.png)");
    std::string tags;
    for (const auto& button : game.all<engine::Button>()) {
        if (std::smatch match; std::regex_match(button->picture(), match, kTagPicture)) tags += match[1];
    }
    return tags;
}

inline void tapPriceTag(Harness& game) {
    game.tap(priceTag(game) + ".png");
}

}  // namespace harness
