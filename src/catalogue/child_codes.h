#pragma once

#include <string>

#include "catalogue/enum_array.h"

namespace mivu {

// `None` only says that no child is chosen; no look or name belongs to it.
enum class Child { None, First, Second };

// One value for the first child and one for the second.
template <typename T>
using PerChild = EnumArray<Child, T, 2, 1>;

enum class Gender { Male = 1, Female, Inter };

enum class ChildPose { Base = 1, BaseSitting, Crying, Hello, Hungry, Nya, Sad, Shy, ShySitting, Sleepy };
enum class EyeState { Base = 1, Closed, Crying, Embarrassed, Happy, Exited, Sad, Scared, Tired };
enum class FaceExpression { BaseFace = 1, CryingFace, ExitedFace, LightSmile, SadFace, ShyFace, WideSmile };

inline constexpr auto kChildPoses = enumValues<ChildPose, 10, 1>();
inline constexpr auto kEyeStates = enumValues<EyeState, 9, 1>();
inline constexpr auto kFaceExpressions = enumValues<FaceExpression, 7, 1>();

constexpr bool isSitting(ChildPose pose) {
    return pose == ChildPose::BaseSitting || pose == ChildPose::ShySitting;
}

// The words from which sheet and frame names are built. Each is empty for a code that does not exist.
std::string artWord(ChildPose pose);
std::string artWord(EyeState eyes);
std::string artWord(FaceExpression face);
std::string skinWord(int code);       // "Body", "Body1" ... "Body10"
std::string hairColorWord(int code);  // "Blond" ... "Red"
std::string eyeColorWord(int code);   // "Blue" ... "Red"

constexpr int kSkinColorCount = 11;  // codes from 0
constexpr int kHairColorCount = 10;  // these three from 1
constexpr int kHairStyleCount = 14;
constexpr int kEyeColorCount = 7;

}  // namespace mivu
