#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace art {

// A colour that garments come in. A garment and its swatch in the colour shop are painted from one row.
struct GarmentColour {
    std::string_view word;  // as the catalogue names the swatch
    const char* main;
    const char* shade;
    const char* light;  // highlights; the second colour of the two-colour rows
};

constexpr GarmentColour kGarmentColours[] = {
    {"turquoise", "#3fd0c9", "#27aba8", "#b0f1ea"},  {"yellow", "#ffd83d", "#eab221", "#fff2a8"},
    {"pink", "#ff8fbd", "#e8699f", "#ffd3e5"},       {"blue", "#4a90ee", "#356fcb", "#b3d5ff"},
    {"red", "#ee4b47", "#c5333a", "#ffb0a3"},        {"green", "#62c353", "#44a044", "#c3eea2"},
    {"purple", "#9a6ae0", "#7a4cc0", "#d6c0fa"},     {"orange", "#ff9636", "#e0731f", "#ffd09a"},
    {"black", "#3d3846", "#2a2631", "#6f6880"},      {"white", "#fdfbf7", "#dcd8e4", "#ffffff"},
    {"grey", "#a3a6b3", "#818494", "#d5d7df"},       {"blackwhite", "#3d3846", "#2a2631", "#fdfbf7"},
    {"whiteblack", "#fdfbf7", "#dcd8e4", "#3d3846"},
};

inline const GarmentColour& garmentColour(std::string_view word) {
    for (const GarmentColour& colour : kGarmentColours) {
        if (colour.word == word) return colour;
    }
    throw std::runtime_error("no garment colour is called " + std::string(word));
}

}  // namespace art
