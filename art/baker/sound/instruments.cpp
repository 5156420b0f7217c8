/*
 * Synthesizes single notes from a fixed table of instruments. The note's frequency is first worked
 * out for each sample, release included, and that buffer sets the length of what follows. A
 * singing instrument passes it to sing(), while the others add up decaying sine waves and a band
 * of noise that follow those frequencies. Attack and release are laid over the result last, in one
 * place for both kinds.
 */
#include "baker/sound/instruments.h"

#include "baker/sound/voice.h"

namespace art::sound {
namespace {

// clang-format off
const Instrument kInstruments[] = {
    // name     attack  release  partials {ratio, gain, decay}
    {"musicbox", 0.002F, 1.1F,   {{1, 1, 0.7F}, {2, 0.14F, 0.35F}, {4.02F, 0.07F, 0.15F}, {6.27F, 0.07F, 0.05F}}},
    {"marimba",  0.003F, 0.35F,  {{1, 1.2F, 0.24F}, {4, 0.3F, 0.06F}, {9.9F, 0.06F, 0.018F}}},
    {"pluck",    0.004F, 0.35F,  {{1, 0.8F, 0.6F}, {2, 0.45F, 0.35F}, {3, 0.26F, 0.2F}, {4, 0.12F, 0.13F},
                                  {6, 0.07F, 0.07F}, {7, 0.05F, 0.05F}, {9, 0.03F, 0.03F}}},
    // Strong overtones, so that a phone's speaker still suggests the root.
    {"bass",     0.012F, 0.09F,  {{1, 0.9F, 0.8F}, {2, 0.5F, 0.45F}, {3, 0.22F, 0.25F}, {4, 0.08F, 0.15F}}},
    {"flute",    0.045F, 0.08F,  {{1, 0.6F, 2.5F}, {2, 0.16F, 1.8F}, {3, 0.07F, 1.2F}, {4, 0.015F, 0.8F}},
                                 {.gain = 0.03F, .width = 0.5F, .decay = 0.25F}, 0.1F},
    {"pad",      0.35F,  0.5F,   {{1, 0.5F}, {1.004F, 0.18F}, {1.997F, 0.16F}, {3.003F, 0.05F}}},
    {"block",    0.001F, 0.05F,  {{1, 1, 0.028F}, {2.6F, 0.35F, 0.012F}}, {.gain = 0.2F, .decay = 0.005F}},
    {"drum",     0.004F, 0.15F,  {{1, 1, 0.13F}, {1.6F, 0.35F, 0.08F}, {2.3F, 0.25F, 0.05F}}},
    {"bubble",   0.005F, 0.03F,  {{1, 1, 0.08F}, {2, 0.12F, 0.04F}}},
    {"whistle",  0.03F,  0.07F,  {{1, 0.7F}, {2, 0.08F}}},
    {"shaker",   0.012F, 0.04F,  {}, {.gain = 1, .width = 0.5F, .decay = 0.035F}},
    {"splash",   0.008F, 0.2F,   {}, {.gain = 1, .width = 0.9F, .decay = 0.16F}},
    {"wind",     0.09F,  0.12F,  {}, {.gain = 0.7F, .width = 0.4F}},
    {.name = "boy",  .attack = 0.03F, .release = 0.07F, .vibrato = 0.14F, .throat = {1.0F, 0.55F, 0.012F}},
    {.name = "girl", .attack = 0.03F, .release = 0.07F, .vibrato = 0.24F, .throat = {1.13F, 0.8F, 0.016F}},
};
// clang-format on

constexpr float kVibratoHertz = 5.4F;
constexpr float kVibratoOnset = 0.35F;  // seconds: a note starts straight and then begins to waver
// As a gain, 80 decibels below 1.
constexpr float kInaudible = 1e-4F;
constexpr float kHighestPartial = 14000;

// The note's frequency at every sample.
Samples frequencies(const Instrument& instrument, const Note& note) {
    Samples hertz(samplesIn(note.length + instrument.release));
    // A note needs at least one pitch, since size() - 1 would wrap round for none.
    const size_t last = note.pitches.size() - 1;
    Oscillator vibrato;
    for (size_t i = 0; i < hertz.size(); ++i) {
        const float time = float(i) / kSampleRate;
        const float along = time / float(note.length) * float(last);
        // With pitches 60, 64 and 67, `along` runs from 0 to 2 over the written length, and
        // halfway it is 1, where the glide from 64 to 67 begins. During the release it passes 2,
        // so both indices stay on the last pitch and the glide is 0.
        const size_t from = std::min(size_t(along), last);
        const float glide = note.pitches[std::min(from + 1, last)] - note.pitches[from];
        const float waver = instrument.vibrato * ease(time / kVibratoOnset) * vibrato.next(kVibratoHertz);
        const float pitch = note.pitches[from] + glide * ease(along - float(from)) + waver;
        // Pitch 69 is 440 hertz and each 12 semitones double it, so 81 gives 880.
        hertz[i] = 440 * std::exp2((pitch - 69) / 12);
    }
    return hertz;
}

// Adds `wave`, called with each sample's frequency, dying away from `gain`.
void addDecaying(Samples& out, const Samples& hertz, float gain, float decay, auto wave) {
    const float fall = decayPerSample(decay);
    // `gain` is the running envelope. The loop ends once it is inaudible, and a gain of 0, as in
    // the default hiss, adds nothing.
    for (size_t i = 0; i < out.size() && gain > kInaudible; ++i, gain *= fall)
        out[i] += gain * wave(hertz[i]);
}

Samples ring(const Instrument& instrument, const Samples& hertz, uint32_t seed) {
    Samples out(hertz.size());
    for (const Partial& partial : instrument.partials) {
        // Judged by the note's first frequency alone, so a glide does not switch a partial on or
        // off midway. The marimba's 9.9 partial is left out of notes that start above about 1414
        // hertz.
        if (hertz[0] * partial.ratio > kHighestPartial) continue;
        Oscillator sine;
        addDecaying(out, hertz, partial.gain, partial.decay,
                    [&](float root) { return sine.next(root * partial.ratio); });
    }
    NoiseBand noise(seed, instrument.hiss.width);
    addDecaying(out, hertz, instrument.hiss.gain, instrument.hiss.decay,
                [&](float centre) { return noise.next(centre); });
    return out;
}

}  // namespace

// The result points into the static table, so a track can hold on to it after the call.
const Instrument* findInstrument(std::string_view name) {
    const auto* found = std::ranges::find(kInstruments, name, &Instrument::name);
    return found == std::end(kInstruments) ? nullptr : found;
}

Samples play(const Instrument& instrument, const Note& note) {
    const Samples hertz = frequencies(instrument, note);
    // Taken from the start time, the seed is the same whenever a score is rendered again, yet
    // differs between notes that start on different samples.
    const auto seed = uint32_t(samplesIn(note.start));
    Samples out =
        instrument.sings() ? sing(instrument.throat, note, hertz, seed) : ring(instrument, hertz, seed);
    const float attack = instrument.attack * kSampleRate;
    const float release = instrument.release * kSampleRate;
    for (size_t i = 0; i < out.size(); ++i) {
        // The release is counted back from the last sample. As the buffer is the written length
        // plus the release, its ratio drops below 1 just where the written length ends. In a very
        // short note both ramps act at once, and they multiply.
        out[i] *= note.volume * ease(float(i) / attack) * ease(float(out.size() - 1 - i) / release);
    }
    return out;
}

}  // namespace art::sound
