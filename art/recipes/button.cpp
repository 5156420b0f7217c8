/*
 * Stretches one button template to any size and colour, and places icons on its face.
 */
#include "recipes/button.h"

#include <algorithm>

#include "recipes/palette.h"

namespace art {
namespace {

constexpr double kTemplateSide = 96;
constexpr double kLipHeight = 6;
constexpr double kIconShare = 0.68;
constexpr double kIconSpan = 100;
constexpr const char* kTemplateFace = "#ffb36b";
constexpr const char* kTemplateLip = "#c58956";

}  // namespace

Svg buttonFace(double width, double height, const std::string& colour) {
    Svg button = Svg::load("templates/button.svg");
    const auto grow = [&](const char* id, const char* side, double length) {
        // Adds the button's growth over the template to the length, so margins stay the same: an
        // element 88 wide in the 96-unit template becomes 152 wide on a 160-unit button.
        button.setAttribute(id, side, number(std::stod(button.attribute(id, side)) + length - kTemplateSide));
    };
    for (const char* id : {"lip", "face", "shine", "rim"}) grow(id, "width", width);
    for (const char* id : {"lip", "face", "rim"}) grow(id, "height", height);
    button.recolour({{kTemplateFace, colour}, {kTemplateLip, mix(colour, palette::kOutline, 0.35)}});
    return button.setCanvas(0, 0, width, height);
}

Svg iconButton(double width, double height, const std::string& colour, const Svg& icon) {
    const double faceHeight = height - kLipHeight;
    // Fits the icon to the shorter side of the face, leaving out the lip: at 128 by 128, 122 *
    // 0.68 / 100 is written as 0.83, centred at (64, 61).
    const double scale = std::min(width, faceHeight) * kIconShare / kIconSpan;
    return buttonFace(width, height, colour).place(icon, translate(width / 2, faceHeight / 2, scale));
}

Svg sharedIcon(const std::string& id) {
    return Svg::load("parts/icons.svg").part(id);
}

Svg currencyIcon(mivu::Currency currency) {
    return sharedIcon(currency == mivu::Currency::Gold ? "coin" : "crystal");
}

}  // namespace art
