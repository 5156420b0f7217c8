/*
 * Puts one child together from layers, each placed over the last: a head or a dressed body, then
 * hair, mouth, eyes and hat. drawHead and drawFigure differ only in what lies underneath, and
 * share withHeadLayers for the rest.
 */
#include "recipes/child/figure.h"

#include "recipes/child/body.h"
#include "recipes/child/clothes.h"
#include "recipes/child/head_layers.h"
#include "recipes/child/skin_tones.h"

namespace art {
namespace {

using namespace mivu;

// Each layer is moved as the game moves it.
Svg withHeadLayers(Svg drawing, const Figure& child) {
    const ChildPose upright = ChildPose::Base;
    // Hair is drawn for the pose itself, while the layers below are drawn upright and then moved.
    // Without a hat the comparison with WitchHat is false.
    drawing.place(hairDrawing(child.hairColour, child.style, child.hat == Garment::WitchHat, child.pose));
    drawing.place(mouthDrawing(child.face),
                  moveBetween(mouthPlacement(child.face, upright), mouthPlacement(child.face, child.pose)));
    drawing.place(eyesDrawing(child.eyeColour, child.eyes),
                  moveBetween(eyesPlacement(child.eyes, upright), eyesPlacement(child.eyes, child.pose)));
    if (!child.hat) return drawing;
    return drawing.place(
        accessoryDrawing(*child.hat, 0),
        moveBetween(garmentPlacement(*child.hat, upright), garmentPlacement(*child.hat, child.pose)));
}

}  // namespace

Svg drawHead(const Figure& child) {
    Svg head = Svg::blank(kBodyWidth, kBodyHeight);
    head.place(Svg::load("child/head/head.svg").recolour(skinColours(child.skin)),
               poseOf(child.pose).headTransform());
    return withHeadLayers(head, child);
}

Svg drawFigure(const Figure& child) {
    const Pose& pose = poseOf(child.pose);
    // The skin is recoloured before any garment is added, so its colour map cannot touch the
    // clothes.
    Svg body = Svg::blank(kBodyWidth, kBodyHeight).place(drawBody(pose).recolour(skinColours(child.skin)));
    for (Garment garment : child.clothes) body.place(drawGarment(garment, pose));
    return withHeadLayers(body, child);
}

}  // namespace art
