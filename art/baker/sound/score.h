#pragma once

#include <string>
#include <vector>

#include "baker/sound/instruments.h"

namespace art::sound {

// What one instrument plays.
struct Track {
    const Instrument* instrument;
    float volume = 1;
    float pan = 0;  // -1 is left, 1 right
    std::vector<Note> notes;
};

struct Score {
    bool loops = false;  // music; otherwise an effect
    float reverb = 0;
    double length = 0;  // seconds, to the end of the last note or rest
    std::vector<Track> tracks;
};

// Reads the format that art/README.md describes. Throws std::runtime_error, naming the line at fault.
Score parseScore(const std::string& text);

}  // namespace art::sound
