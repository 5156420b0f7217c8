#pragma once

#include "baker/svg.h"
#include "recipes/child/rig.h"

namespace art {

// The child in its play suit, in the first skin tone, without eyes, mouth or hair.
Svg drawBody(const Pose& pose);

}  // namespace art
