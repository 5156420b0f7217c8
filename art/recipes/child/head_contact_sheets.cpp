#include <functional>

#include "recipes/child/head_layers.h"
#include "recipes/child/skin_tones.h"
#include "recipes/recipes.h"

namespace art {
namespace {

using namespace mivu;

constexpr double kCellWidth = 320;
constexpr double kCellHeight = 400;
constexpr Point kCanvasInCell{35, 135};

struct Portrait {
    int skin = 0;
    int hairColour = 1;
    int style = 1;
    int eyeColour = 1;
    EyeState eyes = EyeState::Base;
    FaceExpression face = FaceExpression::LightSmile;
    ChildPose pose = ChildPose::Base;
    std::optional<Garment> hat = {};
};

// The head with its layers, each moved as the game moves it.
Svg draw(const Portrait& child) {
    const ChildPose upright = ChildPose::Base;
    Svg head = Svg::blank(kCellWidth, kCellHeight);
    head.place(Svg::load("child/head/head.svg").recolour(skinColours(child.skin)),
               child.pose == ChildPose::Hello ? "rotate(-10 125 150)" : "");
    head.place(hairDrawing(child.hairColour, child.style, child.hat == Garment::WitchHat, child.pose));
    head.place(mouthDrawing(child.face),
               moveBetween(mouthPlacement(child.face, upright), mouthPlacement(child.face, child.pose)));
    head.place(eyesDrawing(child.eyeColour, child.eyes),
               moveBetween(eyesPlacement(child.eyes, upright), eyesPlacement(child.eyes, child.pose)));
    if (!child.hat) return head;
    return head.place(accessoryDrawing(*child.hat, 0), moveBetween(garmentPlacement(*child.hat, upright),
                                                                   garmentPlacement(*child.hat, child.pose)));
}

Svg grid(int columns, int rows, const std::function<Portrait(int column, int row)>& portraitAt) {
    Svg page = Svg::blank(columns * kCellWidth, rows * kCellHeight);
    page.append(R"(<rect width="100%" height="100%" fill="#cfeefc"/>)");
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            page.place(draw(portraitAt(column, row)),
                       translate(column * kCellWidth + kCanvasInCell.x, row * kCellHeight + kCanvasInCell.y));
        }
    }
    return page;
}

// A column for each style and a row for each head accessory code.
Svg hairByHat(ChildPose pose) {
    const auto& hats = slotInfo(AppearanceSlot::HeadAccessory).order;
    return grid(kHairStyleCount, hats.size(), [&](int column, int row) {
        return Portrait{.skin = column % kSkinColorCount,
                        .hairColour = (column + row) % kHairColorCount + 1,
                        .style = column + 1,
                        .eyeColour = column % kEyeColorCount + 1,
                        .pose = pose,
                        .hat = findGarment(AppearanceSlot::HeadAccessory, hats[row])};
    });
}

Svg eyesByMouth() {
    return grid(kEyeStates.size(), kFaceExpressions.size(), [](int column, int row) {
        return Portrait{.skin = row,
                        .hairColour = row + 1,
                        .style = 2 * row + 1,
                        .eyeColour = row + 1,
                        .eyes = kEyeStates[column],
                        .face = kFaceExpressions[row]};
    });
}

}  // namespace

void orderHeadContactSheets(Bakery& bakery) {
    bakery.contactSheet("hair-by-hat", [] { return hairByHat(ChildPose::Base); });
    bakery.contactSheet("hair-by-hat-waving", [] { return hairByHat(ChildPose::Hello); });
    bakery.contactSheet("eyes-by-mouth", eyesByMouth);
}

}  // namespace art
