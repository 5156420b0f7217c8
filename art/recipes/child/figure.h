#pragma once

#include <optional>
#include <vector>

#include "baker/svg.h"
#include "catalogue/child_codes.h"
#include "catalogue/garments.h"

// A whole child as the game would put it together, for pictures that show one.
namespace art {

struct Figure {
    int skin = 0;
    int hairColour = 1;
    int style = 1;
    int eyeColour = 1;
    mivu::EyeState eyes = mivu::EyeState::Base;
    mivu::FaceExpression face = mivu::FaceExpression::LightSmile;
    mivu::ChildPose pose = mivu::ChildPose::Base;
    std::optional<mivu::Garment> hat = {};
    std::vector<mivu::Garment> clothes = {};  // over the play suit, from the lowest up
};

// Both are in the coordinates of the body's canvas.
Svg drawHead(const Figure& child);
Svg drawFigure(const Figure& child);

}  // namespace art
