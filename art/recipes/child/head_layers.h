#pragma once

#include "appearance/layer_placement.h"
#include "baker/bakery.h"

// The layers that are not drawn along the rig: face, hair, head accessories and wings. Each drawing is in
// the coordinates of the body's canvas, though it may show another rectangle of it.
namespace art {

Svg mouthDrawing(mivu::FaceExpression face);
Svg eyesDrawing(int colour, mivu::EyeState eyes);
Svg hairDrawing(int colour, int style, bool underWitchHat, mivu::ChildPose pose);
// A head accessory or a pair of wings.
Svg accessoryDrawing(mivu::Garment garment, int variant);

// The pixel of such a drawing that the game puts at this placement.
Point pixelAt(const Svg& drawing, const mivu::Placement& placement);

// The transform by which the game moves a picture that was drawn for one placement to another.
std::string moveBetween(const mivu::Placement& drawnAt, const mivu::Placement& shownAt);

}  // namespace art
