#pragma once

#include "catalogue/child_codes.h"

namespace mivu {

enum class Voice { Hello, Humming, Cry };

// The sound's file. Inter has the boy's voice.
std::string GenderedVoice(Voice voice, Gender gender);

// Both are silent for a gender that does not exist.
void playVoice(Voice voice, Gender gender);
void preloadVoice(Voice voice, Gender gender);

// The first child says hello, and the second joins in with the other voice, whatever its own gender.
void playGreeting();

}  // namespace mivu
