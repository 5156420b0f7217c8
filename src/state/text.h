#pragma once

#include "state/child_data.h"

namespace mivu {

inline constexpr const char* kCooperFont = "Fonts/Cooper.ttf";
inline constexpr const char* kMarkerFont = "Fonts/Marker Felt.ttf";

// The text or picture name for the player's language.
inline const char* localized(const char* english, const char* russian) {
    return childData->language == Language::Russian ? russian : english;
}

}  // namespace mivu
