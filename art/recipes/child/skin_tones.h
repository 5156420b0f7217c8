#pragma once

#include <array>

#include "baker/svg.h"

namespace art {

struct SkinTone {
    const char* skin;
    const char* shade;
    const char* blush;
};

// By skin code: five natural tones from light to dark, then six from fairy tales. Sources are drawn in the
// first.
constexpr std::array<SkinTone, 11> kSkinTones = {{
    {"#ffd9b8", "#f2b98f", "#ff9d9d"},
    {"#f5c393", "#e0a06c", "#f78f85"},
    {"#dea46e", "#c2834e", "#e87c6e"},
    {"#b97c4e", "#9a5f37", "#d86a62"},
    {"#94603e", "#77472b", "#c45e58"},
    {"#bfeec4", "#92d3a2", "#ffa9a9"},  // mint
    {"#b9e0fb", "#8cbfeb", "#ffa6c4"},  // sky
    {"#dbc8f8", "#b9a0e8", "#ff9cc6"},  // lilac
    {"#ffc4dc", "#f29cc0", "#ff7fa8"},  // candy floss
    {"#ffec96", "#f0c95e", "#ffa27f"},  // sunshine
    {"#f1f4fc", "#c9d2ea", "#ffb3c7"},  // snow
}};

// Turns a drawing in the first tone into one in the tone of this skin code.
inline ColourMap skinColours(size_t skinCode) {
    const SkinTone& drawn = kSkinTones.front();
    const SkinTone& tone = kSkinTones.at(skinCode);
    return {{drawn.skin, tone.skin}, {drawn.shade, tone.shade}, {drawn.blush, tone.blush}};
}

}  // namespace art
