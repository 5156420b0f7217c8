/*
 * Builds each hairstyle for a pose, with or without the witch hat, and bakes a sheet per colour
 * and style. fittedToPose assembles the back and front of the hair with outlines of the posed head
 * and, for long styles, the trunk and arms; pressedByHat then fits that under the hat, and dyed
 * swaps the colours last. orderHair builds each shape once and dyes it for every colour, while
 * hairDrawing runs the whole path for a single picture.
 */
#include "appearance/art_names.h"
#include "recipes/child/head_layers.h"
#include "recipes/child/tailor.h"
#include "recipes/palette.h"
#include "recipes/recipes.h"

namespace art {
namespace {

using namespace mivu;

// An entry that leaves out the outline keeps the common one, so only brown and black change it.
struct HairColour {
    const char* main;
    const char* shade;
    const char* shine;
    const char* outline = palette::kOutline;
};

// By colour code, from 1. Every style is drawn in the first.
constexpr HairColour kHairColours[kHairColorCount] = {
    {"#f3bf4a", "#d9982f", "#ffeaa6"},             // blond
    {"#8f5632", "#704022", "#c48c5c", "#472a1a"},  // brown
    {"#f7f4f6", "#d3cde0", "#ffffff"},             // white
    {"#463b4a", "#2f2734", "#82769a", "#241b24"},  // black
    {"#4fd6c8", "#2bb0ab", "#c2f8ec"},             // turquoise
    {"#5c9cf2", "#3f76d2", "#bfe0ff"},             // blue
    {"#7ccf5c", "#54a846", "#d6f6a8"},             // green
    {"#ff9cc4", "#ea72a6", "#ffdcea"},             // pink
    {"#ff9838", "#e2701f", "#ffd49a"},             // orange
    {"#e44a44", "#b9313a", "#ff9f8c"},             // red
};

// Shorter styles never reach the arms, so their upright frames are equal and share one rectangle of the
// sheet.
constexpr int kFirstLongStyle = 8;

Svg trunkAndArmsStencil(const Pose& pose) {
    const Svg stencils = Svg::load("child/head/hair_stencils.svg");
    Svg stencil = bodyCanvas();
    for (const Side& side : pose.sides) {
        for (const char* piece : {"arm", "sleeve"}) {
            stencil.place(alongLimb(stencils, piece, side.arm), pose.armTransform(side));
        }
        // Only hands beside the body are added here. A hand behind it is not drawn at all, and
        // forearms have their own stencil in fittedToPose.
        if (side.depth == Depth::Beside) {
            stencil.place(stencils.part("hand"), pose.armTransform(side) + side.arm.pin(Limb::kTip));
        }
    }
    return stencil.place(stencils.part("trunk"));
}

Svg fittedToPose(int style, bool underWitchHat, const Pose& pose) {
    const Svg drawing = Svg::load("child/head/hair/" + std::to_string(style) + ".svg");
    Svg layer = Svg::load("child/head/hair_layer.svg");
    // The outline gets the same tilt as the hair pieces below, -10 degrees for Hello, so that they
    // stay aligned.
    layer.setAttribute("head-outline", "transform", pose.headTransform());
    if (style >= kFirstLongStyle) {
        layer.place(trunkAndArmsStencil(pose), "", "body-outline")
            .place(forearmStencil(pose), "", "forearms");
    }
    // A style without a special back for the hat uses its ordinary one, and a style with neither
    // gets no back.
    const char* back = underWitchHat && drawing.has("back-under-hat") ? "back-under-hat" : "back";
    if (drawing.has(back)) layer.place(drawing.part(back), pose.headTransform(), "back");
    return layer.place(drawing.part("front"), pose.headTransform(), "front");
}

Svg pressedByHat(const Svg& hair, ChildPose pose) {
    // This is the same move that withHeadLayers in figure.cpp gives the hat, so the line and the
    // hat stay together.
    const std::string withHat = moveBetween(garmentPlacement(Garment::WitchHat, ChildPose::Base),
                                            garmentPlacement(Garment::WitchHat, pose));
    return Svg::load("child/head/hair_under_hat.svg")
        .setAttribute("hat-line", "transform", withHat)
        .place(hair, "", "hair");
}

Svg blondHair(int style, bool underWitchHat, ChildPose pose) {
    const Svg hair = fittedToPose(style, underWitchHat, poseOf(pose));
    return underWitchHat ? pressedByHat(hair, pose) : hair;
}

Svg dyed(Svg hair, int colour) {
    const HairColour& from = kHairColours[0];
    const HairColour& to = kHairColours[colour - 1];
    return hair.recolour(
        {{from.main, to.main}, {from.shade, to.shade}, {from.shine, to.shine}, {from.outline, to.outline}});
}

}  // namespace

Svg hairDrawing(int colour, int style, bool underWitchHat, ChildPose pose) {
    return dyed(blondHair(style, underWitchHat, pose), colour);
}

void orderHair(Bakery& bakery) {
    for (int style = 1; style <= kHairStyleCount; ++style) {
        // Holds the frames of all colours at once, because the colour loop is the innermost; index
        // 0 is colour 1. Each list runs through the poses without the hat, then through them again
        // with it.
        std::vector<Frame> sheets[kHairColorCount];
        for (bool underWitchHat : {false, true}) {
            for (ChildPose pose : kChildPoses) {
                const Svg hair = blondHair(style, underWitchHat, pose);
                // The colours differ only in dye, so one centre, measured on the undyed hair,
                // serves them all.
                const Point centre = pixelAt(hair, hairPlacement(style, pose));
                for (int colour = 1; colour <= kHairColorCount; ++colour) {
                    sheets[colour - 1].push_back(
                        {hairFrame(colour, style, underWitchHat, pose), dyed(hair, colour), centre});
                }
            }
        }
        for (int colour = 1; colour <= kHairColorCount; ++colour)
            bakery.sheet(hairSheet(colour, style), sheets[colour - 1]);
    }
}

}  // namespace art
