#pragma once

#include <string>

#include "baker/sound/signal.h"

namespace art::sound {

// The bytes of a ".mp3" or ".wav" file. Throws for any other extension.
std::string encode(const Recording& recording, const std::string& extension);

}  // namespace art::sound
