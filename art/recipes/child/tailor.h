#pragma once

#include <string>

#include "baker/svg.h"
#include "recipes/child/rig.h"

// Fits the pieces of a drawing onto the rig. art/child/README.md lists the pieces.
namespace art {

// A forearm in front is drawn a second time, from just above the elbow. Its strokes start one after another,
// the outline last, so that no seam shows.
constexpr double kForearmStart = Limb::kMiddle - 0.1;

// An empty body canvas.
Svg bodyCanvas();

// The piece `name` of a source bent along a limb, from the place `from` to its end.
Svg alongLimb(const Svg& source, const std::string& name, const Limb& limb, double from = Limb::kRoot);

// Every piece of a garment that a forearm can cover, in its place.
Svg cloth(const Svg& garment, const Pose& pose);

// The ends of long sleeves, on the forearms that lie in front.
Svg frontSleeves(const Svg& garment, const Pose& pose);

// A source's "foot" on both feet, or its "sole" if the child sits.
Svg onFeet(const Svg& source, const Pose& pose);

// Layers are drawn over the body, so each is cut away where a part of the body should lie in front of it.
// A stencil is black where the cut goes.
Svg forearmStencil(const Pose& pose);
Svg soleStencil(const Pose& pose);
Svg cutAway(const Svg& layer, const Svg& stencil);

}  // namespace art
