/*
 * Builds the file and frame names of the child's art from the codes in an outfit. The words come
 * from the catalogue, and join() puts them together or gives up on the whole name, so callers need
 * only test for an empty result.
 */
#include "appearance/art_names.h"

#include <initializer_list>
#include <string_view>

namespace mivu {
namespace {

// An unknown code has an empty word, which empties the whole name.
std::string join(std::initializer_list<std::string_view> words) {
    std::string name;
    for (std::string_view word : words) {
        if (word.empty()) return "";
        name += word;
    }
    return name;
}

std::string styleWord(int style) {
    // Styles count from 1, so style 0 has no word and its hair has no name.
    return style >= 1 && style <= kHairStyleCount ? std::to_string(style) : "";
}

}  // namespace

std::string bodySheet(int skin) {
    return join({"Child/", skinWord(skin), ".plist"});
}

std::string eyesSheet(int color) {
    return join({"Child/Eyes/", eyeColorWord(color), "Eyes.plist"});
}

std::string hairSheet(int color, int style) {
    return join({"Child/Hair/", hairColorWord(color), "/", styleWord(style), ".plist"});
}

std::string bodyFrame(int skin, ChildPose pose) {
    return join({artWord(pose), "_", skinWord(skin), ".png"});
}

std::string mouthFrame(FaceExpression face) {
    return join({artWord(face), ".png"});
}

std::string eyesFrame(int color, EyeState eyes) {
    const std::string colorWord = eyeColorWord(color);
    // Checked first because the names of shut eyes leave the colour out: an unknown colour thus
    // gives no eyes in any state.
    if (colorWord.empty()) return "";
    if (showsEyeColor(eyes)) return join({colorWord, "Eyes_", artWord(eyes), ".png"});
    return join({artWord(eyes), "_Eyes.png"});
}

std::string hairFrame(int color, int style, bool underWitchHat, ChildPose pose) {
    // The hat only changes the separator: style 3 gives "Hair3_WitchHat_" in place of "Hair3_"
    // before the pose.
    return join({hairColorWord(color), "Hair", styleWord(style), underWitchHat ? "_WitchHat_" : "_",
                 artWord(pose), ".png"});
}

std::string garmentFrame(Garment garment, int variant, ChildPose pose) {
    return join({artWord(garment, variant), "_", artWord(pose), ".png"});
}

std::string kneesFrame(Garment bottoms, int variant) {
    return join({artWord(bottoms, variant), "_Knees.png"});
}

}  // namespace mivu
