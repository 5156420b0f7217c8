/*
 * Bakes the mouths and the eyes, each from parts of one shared drawing. orderFaces puts the mouths
 * on one sheet, the eyes that show no eye colour on another, and the remaining eyes on a sheet per
 * colour. eyesDrawing and mouthDrawing find their part by the art word of the state, and also
 * serve the code that puts a whole child together.
 */
#include "appearance/art_names.h"
#include "recipes/child/head_layers.h"
#include "recipes/recipes.h"

namespace art {
namespace {

using namespace mivu;

struct EyeColour {
    const char* rim;
    const char* iris;
    const char* glow;
};

// By colour code, from 1. The eyes are drawn in the first.
constexpr EyeColour kEyeColours[kEyeColorCount] = {
    {"#2459a8", "#3f97ec", "#a5e0ff"},  // blue
    {"#4f2e1a", "#96592c", "#e0a862"},  // brown
    {"#216b35", "#4cb648", "#c2f08a"},  // green
    {"#13777f", "#2fcfc6", "#b5fbec"},  // turquoise
    {"#a66a12", "#f5b722", "#fff0a0"},  // golden
    {"#55309c", "#9a62e6", "#e6bfff"},  // purple
    {"#962037", "#ea4653", "#ffb3a6"},  // red
};

// The game tilts these frames itself, so they are cropped for the upright head.
Frame uprightFrame(const std::string& name, const Svg& drawing, const Placement& placement) {
    return {name, drawing, pixelAt(drawing, placement)};
}

std::vector<Frame> eyeFrames(int colour, bool coloured) {
    std::vector<Frame> frames;
    for (EyeState eyes : kEyeStates) {
        if (showsEyeColor(eyes) != coloured) continue;
        frames.push_back(uprightFrame(eyesFrame(colour, eyes), eyesDrawing(colour, eyes),
                                      eyesPlacement(eyes, ChildPose::Base)));
    }
    return frames;
}

}  // namespace

Svg mouthDrawing(FaceExpression face) {
    return Svg::load("child/head/mouths.svg").part(artWord(face));
}

Svg eyesDrawing(int colour, EyeState eyes) {
    const EyeColour& from = kEyeColours[0];
    // Codes start at 1, so 3 picks entry 2, green, and #2459a8 becomes #216b35. The code must lie
    // between 1 and kEyeColorCount to stay inside the table; 1 maps the colours to themselves.
    const EyeColour& to = kEyeColours[colour - 1];
    return Svg::load("child/head/eyes.svg")
        .part(artWord(eyes))
        .recolour({{from.rim, to.rim}, {from.iris, to.iris}, {from.glow, to.glow}});
}

void orderFaces(Bakery& bakery) {
    std::vector<Frame> mouths;
    for (FaceExpression face : kFaceExpressions) {
        mouths.push_back(
            uprightFrame(mouthFrame(face), mouthDrawing(face), mouthPlacement(face, ChildPose::Base)));
    }
    bakery.sheet(kFaceSheet, mouths);
    // These states look the same in any colour, so they are baked once, under code 1.
    bakery.sheet(kBasicEyesSheet, eyeFrames(1, false));
    for (int colour = 1; colour <= kEyeColorCount; ++colour)
        bakery.sheet(eyesSheet(colour), eyeFrames(colour, true));
}

}  // namespace art
