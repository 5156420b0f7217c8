/*
 * Turns the numeric codes of poses, faces, eyes, skin and colours into the words used in art
 * names. The enum and colour lookups share one range-checked helper that counts from 1, while skin
 * counts from 0 and builds its word from the number.
 */
#include "catalogue/child_codes.h"

#include <span>

namespace mivu {
namespace {

// A word's place is its code minus 1. Too few words would still compile and leave a null pointer
// at the end, which must not reach std::string.
constexpr const char* kPoseWords[kChildPoses.size()] = {
    "Base", "BaseSitting", "Crying", "Hello", "Hungry", "Nya", "Sad", "Shy", "ShySitting", "Sleepy"};
constexpr const char* kEyeStateWords[kEyeStates.size()] = {
    "Base", "Closed", "Crying", "Embarrassed", "Happy", "Exited", "Sad", "Scared", "Tired"};
constexpr const char* kFaceWords[kFaceExpressions.size()] = {
    "BaseFace", "CryingFace", "ExitedFace", "LightSmile", "SadFace", "ShyFace", "WideSmile"};
constexpr const char* kHairColorWords[kHairColorCount] = {"Blond", "Brown", "White", "Black",  "Turquoise",
                                                          "Blue",  "Green", "Pink",  "Orange", "Red"};
constexpr const char* kEyeColorWords[kEyeColorCount] = {"Blue",   "Brown",  "Green", "Turquoise",
                                                        "Golden", "Purple", "Red"};

// Codes count from 1.
std::string wordOf(std::span<const char* const> words, int code) {
    return code >= 1 && code <= std::ssize(words) ? words[code - 1] : "";
}

}  // namespace

std::string artWord(ChildPose pose) {
    return wordOf(kPoseWords, static_cast<int>(pose));
}

std::string artWord(EyeState eyes) {
    return wordOf(kEyeStateWords, static_cast<int>(eyes));
}

std::string artWord(FaceExpression face) {
    return wordOf(kFaceWords, static_cast<int>(face));
}

std::string skinWord(int code) {
    if (code < 0 || code >= kSkinColorCount) return "";
    // Code 0 carries no number: 0 gives Body, 3 gives Body3.
    return code == 0 ? "Body" : "Body" + std::to_string(code);
}

std::string hairColorWord(int code) {
    return wordOf(kHairColorWords, code);
}

std::string eyeColorWord(int code) {
    return wordOf(kEyeColorWords, code);
}

}  // namespace mivu
