/*
 * Lays out pages of heads: a page of hairstyles for each choice of head accessory, and one that
 * crosses the eye states with the mouths. grid asks figureAt for the Figure of each cell and draws
 * it with drawHead, so the pages differ only in their size and in that function.
 */
#include <functional>

#include "baker/picture.h"
#include "recipes/child/figure.h"
#include "recipes/recipes.h"

namespace art {
namespace {

using namespace mivu;

constexpr double kCellWidth = 320;
constexpr double kCellHeight = 440;
// Centres the 250-wide canvas in the cell, with 35 on either side. Below this offset a cell has
// room for 305 of the canvas's 480 units, so the canvases of neighbouring rows overlap.
constexpr Point kCanvasInCell{35, 135};

Svg grid(int columns, int rows, const std::function<Figure(int column, int row)>& figureAt) {
    Svg page = Svg::blank(columns * kCellWidth, rows * kCellHeight);
    page.append(R"(<rect width="100%" height="100%" fill="#cfeefc"/>)");
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            page.place(drawHead(figureAt(column, row)),
                       translate(column * kCellWidth + kCanvasInCell.x, row * kCellHeight + kCanvasInCell.y));
        }
    }
    return page;
}

// Every style upright, then every style waving.
Svg hairUnder(std::optional<Garment> hat) {
    // Four rows of half the styles show each style twice, which needs an even number of styles.
    constexpr int kColumns = kHairStyleCount / 2;
    return grid(kColumns, 4, [&](int column, int row) {
        const int cell = row * kColumns + column;
        return Figure{.skin = cell % kSkinColorCount,
                      .hairColour = cell % kHairColorCount + 1,
                      .style = cell % kHairStyleCount + 1,
                      .eyeColour = cell % kEyeColorCount + 1,
                      .pose = cell < kHairStyleCount ? ChildPose::Base : ChildPose::Hello,
                      .hat = hat};
    });
}

Svg eyesByMouth() {
    return grid(kEyeStates.size(), kFaceExpressions.size(), [](int column, int row) {
        // The row is used as a code without wrapping, so there may not be more mouths than skins,
        // hair colours or eye colours. Row 3 gives style 7.
        return Figure{.skin = row,
                      .hairColour = row + 1,
                      .style = 2 * row + 1,
                      .eyeColour = row + 1,
                      .eyes = kEyeStates[column],
                      .face = kFaceExpressions[row]};
    });
}

}  // namespace

void orderHeadContactSheets(Bakery& bakery) {
    for (int code : slotInfo(AppearanceSlot::HeadAccessory).order) {
        const std::optional<Garment> hat = findGarment(AppearanceSlot::HeadAccessory, code);
        bakery.contactSheet("hair-by-hat-" + (hat ? artWord(*hat, 0) : "none"),
                            [hat] { return hairUnder(hat); });
    }
    bakery.contactSheet("eyes-by-mouth", eyesByMouth);
}

}  // namespace art
