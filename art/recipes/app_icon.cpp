/*
 * Draws the heart button once and orders it as PNG files at four sizes and as one scalable file.
 */
#include "recipes/app_icon.h"

#include "recipes/button.h"
#include "recipes/palette.h"

namespace art {
namespace {

// A double, so that side / kIconSide is not an integer division: 64 gives a scale of 0.5.
constexpr double kIconSide = 128;
constexpr int kDesktopSides[] = {64, 128, 256, 512};

}  // namespace

Svg appIcon() {
    return iconButton(kIconSide, kIconSide, palette::kSky, sharedIcon("heart"));
}

void orderDesktopIcons(Bakery& bakery) {
    const Svg icon = appIcon();
    for (const int side : kDesktopSides) {
        const std::string size = std::to_string(side) + "x" + std::to_string(side);
        bakery.picture(size + ".png", Svg::blank(side, side).place(icon, translate(0, 0, side / kIconSide)));
    }
    const std::string markup = icon.markup();
    bakery.file("scalable.svg", markup, [markup] { return markup; });
}

}  // namespace art
