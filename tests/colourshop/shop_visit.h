#pragma once

#include <gmock/gmock.h>

#include "colourshop/coloring.h"
#include "harness/game.h"

namespace mivu {

// A player in the colour shop.
class ShopVisit : public harness::Game {
public:
    explicit ShopVisit(const harness::Family& family = {}, Room from = Room::Garden) : Game(family) {
        open(Screen::Coloring, from);
    }

    bool showsPage(int page) const { return shows("Coloring/" + std::to_string(page) + ".png"); }

    // Turns to the item's page, and gives its button.
    engine::Ref<engine::Sprite> turnTo(int item) {
        for (int turns = 0; turns < 6 && !showsPage((item + 5) / 6); ++turns) tap("rarrow.png");
        return findAll("clothicon.png").at((item - 1) % 6);
    }

    void openPanel(Garment garment) { tap(*turnTo(garmentInfo(garment).shopItem)); }
    void switchToSecondChild() { tap("firstchildunlocked.png"); }

    // The picture on the panel's stage.
    std::string preview() const {
        for (const auto& part : get("place.png")->children()) {
            if (part->z() == 2) return static_cast<const engine::Sprite&>(*part).picture();
        }
        return "";
    }
    bool marks(std::string_view swatch) const {
        return get("selected.png")->position == get(swatch)->position;
    }

    // The panel's buy, go-to and buy-all buttons, by their file names.
    std::vector<std::string> offers() const {
        std::vector<std::string> found;
        for (const auto& button : all<engine::Button>()) {
            const std::string name = std::filesystem::path(button->picture()).stem();
            if (name.starts_with("buy") || name == "goto") found.push_back(name);
        }
        return found;
    }
};

}  // namespace mivu
