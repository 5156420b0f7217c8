#include <functional>

#include "recipes/child/head_layers.h"
#include "recipes/child/rig.h"
#include "recipes/child/skin_tones.h"
#include "recipes/recipes.h"

namespace art {
namespace {

using namespace mivu;

constexpr double kCellWidth = 320;
constexpr double kCellHeight = 440;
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
               poseOf(child.pose).headTransform());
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

// Every style upright, then every style waving.
Svg hairUnder(std::optional<Garment> hat) {
    constexpr int kColumns = kHairStyleCount / 2;
    return grid(kColumns, 4, [&](int column, int row) {
        const int cell = row * kColumns + column;
        return Portrait{.skin = cell % kSkinColorCount,
                        .hairColour = cell % kHairColorCount + 1,
                        .style = cell % kHairStyleCount + 1,
                        .eyeColour = cell % kEyeColorCount + 1,
                        .pose = cell < kHairStyleCount ? ChildPose::Base : ChildPose::Hello,
                        .hat = hat};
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
    for (int code : slotInfo(AppearanceSlot::HeadAccessory).order) {
        const std::optional<Garment> hat = findGarment(AppearanceSlot::HeadAccessory, code);
        bakery.contactSheet("hair-by-hat-" + (hat ? artWord(*hat, 0) : "none"),
                            [hat] { return hairUnder(hat); });
    }
    bakery.contactSheet("eyes-by-mouth", eyesByMouth);
}

}  // namespace art
