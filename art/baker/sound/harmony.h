#pragma once

#include <string>
#include <vector>

// Pitches are MIDI numbers: middle C is 60. What cannot be read throws std::invalid_argument.
namespace art::sound {

// "C4", "F#5", "Bb2".
int parsePitch(const std::string& name);

class Chord {
public:
    // "C", "F#m", "G7", "Dm7".
    explicit Chord(const std::string& name);

    // "root" or "fifth", or "1" to "9" for the chord's first to ninth note; each counted up from `lowest`.
    // Counting from a fixed note picks the inversions that keep an accompaniment from leaping about.
    int tone(const std::string& which, int lowest) const;

    static bool namesTone(const std::string& word);

private:
    int root;
    std::vector<int> intervals;
};

}  // namespace art::sound
