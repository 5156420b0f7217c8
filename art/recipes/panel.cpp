/*
 * Stretches one square template to the asked size by lengthening its parts and moving its nails,
 * so that margins keep their width, then tints the paper.
 */
#include "recipes/panel.h"

namespace art {
namespace {

constexpr double kTemplateSide = 200;
constexpr const char* kTemplateShade = "#ecd3a0";
constexpr const char* kShadow = "#c58f3c";

}  // namespace

Svg panel(double width, double height, const std::string& paper) {
    Svg board = Svg::load("templates/panel.svg");
    // Adds the growth rather than scaling: for a 560 wide panel, a length of 180 becomes 180 + 560
    // - 200 = 540, still 20 short of the full width.
    const auto grow = [&](const char* id, const char* attribute, double length) {
        board.setAttribute(id, attribute,
                           number(std::stod(board.attribute(id, attribute)) + length - kTemplateSide));
    };
    for (const char* id : {"lip", "wood", "grain", "rim", "shade", "face", "stitches", "edge"}) {
        grow(id, "width", width);
        grow(id, "height", height);
    }
    for (const char* id : {"nail-top-right", "nail-bottom-right"}) grow(id, "x", width);
    for (const char* id : {"nail-bottom-left", "nail-bottom-right"}) grow(id, "y", height);
    // The shade is mixed from the paper, so a blue panel does not keep cream shading.
    board.recolour({{palette::kCream, paper}, {kTemplateShade, mix(paper, kShadow, 0.33)}});
    return board.setCanvas(0, 0, width, height);
}

}  // namespace art
