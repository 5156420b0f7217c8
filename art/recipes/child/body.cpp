/*
 * Stacks the parts of a pose into one body drawing, from back to front, and bakes the drawings as
 * one sheet per skin colour. drawBody places the legs and arms first, then the neck, suit, feet
 * and head, and last goes over the arms that lie in front. orderBodies draws each pose once and
 * reuses the result for every skin.
 */
#include "recipes/child/body.h"

#include "appearance/art_names.h"
#include "recipes/child/skin_tones.h"
#include "recipes/child/tailor.h"
#include "recipes/recipes.h"

namespace art {
namespace {

void addArm(Svg& drawing, const Svg& body, const Pose& pose, const Side& side, double from) {
    drawing.place(alongLimb(body, "arm", side.arm, from), pose.armTransform(side));
    // A hand behind the trunk is left out altogether, so Shy gets arms without hands.
    if (side.depth == Depth::Behind) return;
    drawing.place(body.part(side.hand), pose.armTransform(side) + side.arm.pin(Limb::kTip));
}

}  // namespace

Svg drawBody(const Pose& pose) {
    const Svg body = Svg::load("child/body/body.svg");
    Svg drawing = bodyCanvas();
    if (pose.marks) drawing.place(body.part(pose.marks));
    for (const Side& side : pose.sides) {
        drawing.place(alongLimb(body, "leg", side.leg, 0), pose.legTransform(side));
        addArm(drawing, body, pose, side, 0);
    }
    drawing.place(body.part("neck"));
    // The suit is part of the body, so that no outfit and no damaged save can leave the child undressed.
    drawing.place(cloth(Svg::load("child/body/play_suit.svg"), pose));
    drawing.place(onFeet(body, pose));
    drawing.place(Svg::load("child/head/head.svg"), pose.headTransform());
    // The suit and the head have by now covered these arms, so forearm and hand are drawn a second
    // time on top. In Crying the fists would otherwise lie under the face.
    for (const Side& side : pose.sides) {
        if (side.depth == Depth::InFront) addArm(drawing, body, pose, side, kForearmStart);
    }
    return drawing;
}

void orderBodies(Bakery& bakery) {
    std::vector<Svg> drawings;
    for (mivu::ChildPose pose : mivu::kChildPoses) drawings.push_back(drawBody(poseOf(pose)));
    for (int skin = 0; skin < mivu::kSkinColorCount; ++skin) {
        std::vector<Frame> frames;
        for (size_t index = 0; index < drawings.size(); ++index) {
            frames.push_back({mivu::bodyFrame(skin, mivu::kChildPoses[index]), drawings[index]});
            frames.back().drawing.recolour(skinColours(skin));
        }
        bakery.sheet(mivu::bodySheet(skin), frames);
    }
}

}  // namespace art
