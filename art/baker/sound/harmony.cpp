/*
 * Turns the names of pitches and chords into MIDI numbers. Both kinds of name go through one
 * splitter for the letter and its sharp or flat, and what is left must be an octave or a known
 * kind of chord. A chord's root has no octave, so its notes are found by walking upward from a
 * given pitch.
 */
#include "baker/sound/harmony.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace art::sound {
namespace {

constexpr int kOctave = 12;
constexpr int kFifth = 7;

const std::map<std::string, std::vector<int>> kChordKinds = {
    {"", {0, 4, 7}},
    {"m", {0, 3, 7}},
    {"7", {0, 4, 7, 10}},
    {"m7", {0, 3, 7, 10}},
};

// Splits "F#m" into its semitones above C and the rest, "m".
std::pair<int, std::string> splitLetter(const std::string& name) {
    const size_t natural = name.empty() ? std::string::npos : std::string("C D EF G A B").find(name[0]);
    if (natural == std::string::npos)
        throw std::invalid_argument("'" + name + "' does not begin with A to G");
    // For a lone letter name[1] is the terminating null, so there is no accidental.
    const int accidental = int(name[1] == '#') - int(name[1] == 'b');
    return {int(natural) + accidental, name.substr(accidental == 0 ? 1 : 2)};
}

bool isDigit(const std::string& word) {
    // Zero is left out because tone() counts down from this digit and stops only on reaching 0.
    return word.size() == 1 && word[0] >= '1' && word[0] <= '9';
}

}  // namespace

int parsePitch(const std::string& name) {
    const auto [semitone, octave] = splitLetter(name);
    if (!isDigit(octave)) throw std::invalid_argument("'" + name + "' needs an octave from 1 to 9");
    // "C4" gives 0 + 12 * (4 + 1) = 60.
    return semitone + kOctave * (std::stoi(octave) + 1);
}

Chord::Chord(const std::string& name) {
    const auto [semitone, kind] = splitLetter(name);
    if (!kChordKinds.contains(kind)) throw std::invalid_argument("unknown chord '" + name + "'");
    root = semitone;
    intervals = kChordKinds.at(kind);
}

int Chord::tone(const std::string& which, int lowest) const {
    const std::vector<int> wanted = isDigit(which) ? intervals : std::vector{which == "root" ? 0 : kFifth};
    int remaining = isDigit(which) ? std::stoi(which) : 1;
    for (int pitch = lowest;; ++pitch) {
        // For G7 from 60 the remainders run 5, 6, 7, so "1" is 62, the chord's D, and "2" is 65.
        if (std::ranges::count(wanted, (pitch - root) % kOctave) > 0 && --remaining == 0) return pitch;
    }
}

bool Chord::namesTone(const std::string& word) {
    return word == "root" || word == "fifth" || isDigit(word);
}

}  // namespace art::sound
