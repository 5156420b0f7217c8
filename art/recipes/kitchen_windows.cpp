#include "catalogue/furnishings.h"
#include "recipes/recipes.h"

namespace art {

// Each window's template holds both views; a picture keeps one.
void orderKitchenWindows(Bakery& bakery) {
    for (const int variant : mivu::slotInfo(mivu::InteriorSlot::KitchenWindow).order) {
        const Svg window = Svg::load("templates/kitchen_window_" + std::to_string(variant) + ".svg");
        const std::string stem = "Environment/Kitchen/Kitchen_Window/" + std::to_string(variant);
        bakery.picture(stem + "_Day.png", Svg(window).remove("night"));
        bakery.picture(stem + "_Night.png", Svg(window).remove("day"));
    }
}

}  // namespace art
