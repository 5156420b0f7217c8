#pragma once

#include "baker/svg.h"
#include "catalogue/garments.h"
#include "recipes/child/rig.h"

namespace art {

// The layer of a garment that follows the pose, in its base colour, in the body's coordinates.
Svg drawGarment(mivu::Garment garment, const Pose& pose);

// Turns that layer into one of the garment's colour variants.
ColourMap garmentDye(mivu::Garment garment, int variant);

}  // namespace art
