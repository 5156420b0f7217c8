#pragma once

#include <optional>

#include "catalogue/child_codes.h"
#include "catalogue/garments.h"

// Where each layer lies on the body. The baker crops every picture about the same points, so the art and
// the game cannot disagree. All codes given here must be valid.
namespace mivu {

struct Placement {
    float x = 0;  // from the lower-left corner of the body frame, y up
    float y = 0;
    float rotation = 0;    // clockwise degrees
    float anchorY = 0.5f;  // the share of the picture's height that lies below the point
};

Placement mouthPlacement(FaceExpression face, ChildPose pose);
Placement eyesPlacement(EyeState eyes, ChildPose pose);
Placement hairPlacement(int style, ChildPose pose);

// `top` is the top that is worn: the skirt and the first modern shorts shift a little to meet its hem.
Placement garmentPlacement(Garment garment, ChildPose pose, std::optional<Garment> top = {});

// The knees that lie over the top of a sitting child; none when standing, and none for the overalls.
std::optional<Placement> kneesPlacement(Garment bottoms, ChildPose pose);

}  // namespace mivu
