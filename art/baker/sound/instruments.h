#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "baker/sound/signal.h"

namespace art::sound {

// One sine wave of an instrument's tone.
struct Partial {
    float ratio;  // of its frequency to the note's
    float gain;
    float decay = 0;  // seconds to fall to a third; 0 holds
};

// Noise about the note's pitch.
struct Hiss {
    float gain = 0;
    float width = 1;  // see NoiseBand
    float decay = 0;
};

// What makes one singer differ from another.
struct Throat {
    float formantScale = 0;  // a smaller throat rings higher; 0 for an instrument that does not sing
    float softness = 0;      // how steeply the overtones fall away
    float breath = 0;
};

struct Instrument {
    std::string_view name;
    float attack;   // seconds
    float release;  // seconds it rings on after the note's end
    std::vector<Partial> partials;
    Hiss hiss;
    float vibrato = 0;  // semitones
    Throat throat;

    bool sings() const { return throat.formantScale > 0; }
};

// One sound of one instrument. Times are in seconds.
struct Note {
    double start = 0;
    double length = 0;
    std::vector<float> pitches;  // MIDI numbers; the note glides evenly through them
    std::string syllable;        // for a singer
    float volume = 1;
};

// Null when there is none of that name.
const Instrument* findInstrument(std::string_view name);

// The note with its release. It begins and ends in silence.
Samples play(const Instrument& instrument, const Note& note);

}  // namespace art::sound
