#pragma once

#include <string>

#include "catalogue/child_codes.h"
#include "catalogue/garments.h"

// The names of the child's sheets and frames, for the game and the baker alike. A name is empty when one
// of its codes does not exist. A garment's sheet or picture is its `artFile`.
namespace mivu {

constexpr const char* kBlankPicture = "Blank.png";
constexpr const char* kFaceSheet = "Child/Face.plist";
constexpr const char* kBasicEyesSheet = "Child/Eyes/BasicEyes.plist";

// Shut eyes are the same in every colour, and lie in the basic sheet.
constexpr bool showsEyeColor(EyeState eyes) {
    return eyes < EyeState::Closed || eyes > EyeState::Happy;
}

std::string bodySheet(int skin);
std::string eyesSheet(int color);
std::string hairSheet(int color, int style);

std::string bodyFrame(int skin, ChildPose pose);
std::string mouthFrame(FaceExpression face);
std::string eyesFrame(int color, EyeState eyes);
std::string hairFrame(int color, int style, bool underWitchHat, ChildPose pose);
std::string garmentFrame(Garment garment, int variant, ChildPose pose);
std::string kneesFrame(Garment bottoms, int variant);

}  // namespace mivu
