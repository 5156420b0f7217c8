#pragma once

#include "engine/geometry.h"
#include "state/child_data.h"

namespace mivu {

inline constexpr const char* kCooperFont = "Fonts/Cooper.ttf";
inline constexpr const char* kMarkerFont = "Fonts/Marker Felt.ttf";

// The brown in which the pictures are outlined, for text that has to match them.
inline constexpr engine::Colour kInk{90, 58, 38};

// The text or picture name for the player's language.
inline const char* localized(const char* english, const char* russian) {
    return childData->language == Language::Russian ? russian : english;
}

// The colour in which a child's name is written.
constexpr engine::Colour nameColour(Gender gender) {
    switch (gender) {
        case Gender::Male: return {0, 173, 239};
        case Gender::Female: return {237, 0, 140};
        case Gender::Inter: return {166, 82, 181};
    }
    return engine::kWhite;
}

}  // namespace mivu
