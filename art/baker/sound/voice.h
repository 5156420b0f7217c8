#pragma once

#include <string_view>

#include "baker/sound/instruments.h"

namespace art::sound {

// Whether it has letters, and a singer knows them all.
bool isSingable(std::string_view syllable);

// The note's syllable, sung at the frequency that `hertz` gives for each sample.
Samples sing(const Throat& throat, const Note& note, const Samples& hertz, uint32_t seed);

}  // namespace art::sound
