#pragma once

#include "baker/sound/score.h"
#include "baker/sound/signal.h"

namespace art::sound {

// Plays the score and levels it: every effect to one loudness, music to a lower one. An effect is mono and
// ends in silence. Music is stereo and exactly as long as written, with what rings on wrapped round to its
// start.
Recording perform(const Score& score);

}  // namespace art::sound
