#include "baker/sound/voice.h"

namespace art::sound {
namespace {

// A shape of the mouth: the frequencies it rings at, and how much tone and breath come out of it.
struct Mouth {
    std::array<float, 3> formants;
    float tone;
    float breath;
};

struct Letter {
    char name;
    Mouth mouth;
    bool held;  // shares out the note's length; the others pass quickly
};

// clang-format off
constexpr Letter kLetters[] = {
    {'a', {{1000, 1550, 3300}, 1.0F,  1},    true},
    {'e', {{ 680, 2350, 3400}, 0.9F,  1},    true},
    {'i', {{ 420, 2900, 3600}, 0.8F,  1},    true},
    {'o', {{ 620, 1050, 3200}, 1.0F,  0.6F}, true},
    {'u', {{ 430,  950, 3100}, 0.8F,  0.4F}, true},
    {'m', {{ 300, 1200, 2500}, 0.55F, 0.1F}, true},
    {'n', {{ 300, 1800, 2900}, 0.45F, 0.1F}, false},
    {'l', {{ 400, 1450, 3400}, 0.55F, 0.3F}, false},
    {'w', {{ 350,  750, 3000}, 0.5F,  0.3F}, false},
    {'y', {{ 350, 3000, 3700}, 0.6F,  0.6F}, false},
    {'h', {{ 800, 1900, 3300}, 0.05F, 7},    false},
};
// clang-format on

constexpr float kQuickLetter = 0.05F;  // seconds
constexpr float kMouthLag = 0.018F;    // seconds the mouth takes to follow the letters
constexpr std::array kFormantWidths = {220.0F, 260.0F, 380.0F};
constexpr size_t kHarmonics = 14;

const Letter* findLetter(char name) {
    const auto* found = std::ranges::find(kLetters, name, &Letter::name);
    return found == std::end(kLetters) ? nullptr : found;
}

// The mouth at every sample, moving smoothly from letter to letter and keeping the last through the release.
std::vector<Mouth> pronounce(const Note& note, size_t samples) {
    const auto held = std::ranges::count_if(note.syllable, [](char name) { return findLetter(name)->held; });
    const double spare = note.length - kQuickLetter * double(std::ssize(note.syllable) - held);
    std::vector<Mouth> mouths;
    for (const char name : note.syllable) {
        const Letter& letter = *findLetter(name);
        const double seconds = letter.held ? std::max(spare, 0.0) / double(held) : kQuickLetter;
        mouths.insert(mouths.end(), samplesIn(seconds), letter.mouth);
    }
    mouths.resize(samples, findLetter(note.syllable.back())->mouth);

    const float lag = decayPerSample(kMouthLag);
    const auto follow = [lag](float& now, float before) { now += (before - now) * lag; };
    for (size_t i = 1; i < samples; ++i) {
        for (size_t f = 0; f < kFormantWidths.size(); ++f)
            follow(mouths[i].formants[f], mouths[i - 1].formants[f]);
        follow(mouths[i].tone, mouths[i - 1].tone);
        follow(mouths[i].breath, mouths[i - 1].breath);
    }
    return mouths;
}

// How much the mouth strengthens a frequency.
float resonance(const Mouth& mouth, float hertz) {
    float gain = 1;
    for (size_t f = 0; f < mouth.formants.size(); ++f) {
        const float peak = mouth.formants[f] * mouth.formants[f];
        gain *= peak / std::hypot(peak - hertz * hertz, kFormantWidths[f] * hertz);
    }
    return gain;
}

}  // namespace

bool isSingable(std::string_view syllable) {
    return !syllable.empty() && std::ranges::all_of(syllable, findLetter);
}

Samples sing(const Throat& throat, const Note& note, const Samples& hertz, uint32_t seed) {
    std::array<float, kHarmonics> source{};
    for (size_t h = 0; h < kHarmonics; ++h) source[h] = std::pow(float(h + 1), -throat.softness);
    std::array<Oscillator, kHarmonics> harmonics{};
    NoiseBand breath(seed, 0.35F);

    const std::vector<Mouth> mouths = pronounce(note, hertz.size());
    Samples out(hertz.size());
    for (size_t i = 0; i < out.size(); ++i) {
        const Mouth& mouth = mouths[i];
        float tone = 0;
        float power = 0;
        for (size_t h = 0; h < kHarmonics; ++h) {
            const float frequency = hertz[i] * float(h + 1);
            const float gain = source[h] * resonance(mouth, frequency / throat.formantScale);
            tone += gain * harmonics[h].next(frequency);
            power += gain * gain;
        }
        // Dividing by the power keeps a note from leaping out when a harmonic crosses a formant.
        out[i] = mouth.tone * tone / std::sqrt(power) +
                 mouth.breath * throat.breath * breath.next(mouth.formants[1] * throat.formantScale);
    }
    return out;
}

}  // namespace art::sound
