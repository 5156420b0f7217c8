#include "baker/sound/mixer.h"

namespace art::sound {
namespace {

// Loudness is the RMS of the loudest tenth of a second, in decibels of full scale.
constexpr double kLoudnessWindow = 0.1;
constexpr float kEffectLoudness = -17;
constexpr float kMusicLoudness = -23;
constexpr float kHighestPeak = -5;  // leaves room for the music and a second effect
constexpr float kSilence = -66;

constexpr double kRingOut = 3;     // seconds: enough for the longest release and its reverberation
constexpr double kFadeOut = 0.02;  // seconds

// Delays in samples, with no common factor so that the echoes do not pile up.
constexpr size_t kEchoDelays[] = {1087, 1213, 1361, 1499, 1637, 1789};
constexpr size_t kDiffuserDelays[] = {211, 367, 523};
constexpr size_t kStereoSpread = 30;
constexpr float kMusicFeedback = 0.82F;
constexpr float kEffectFeedback = 0.62F;
constexpr float kDamping = 0.35F;
constexpr float kDiffusion = 0.55F;

float fromDecibels(float decibels) {
    return std::pow(10.0F, decibels / 20);
}

void addTrack(Recording& recording, const Track& track) {
    const float angle = (track.pan + 1) * kPi / 4;
    const std::array shares = {std::cos(angle), std::sin(angle)};
    for (const Note& note : track.notes) {
        const Samples samples = play(*track.instrument, note);
        const size_t start = samplesIn(note.start);
        for (size_t channel = 0; channel < recording.size(); ++channel) {
            const float gain = track.volume * shares[channel];
            for (size_t i = 0; i < samples.size(); ++i) recording[channel][start + i] += gain * samples[i];
        }
    }
}

// Parallel echoes that lose their treble as they repeat, then all-pass filters to smear them into a room.
void addReverb(Samples& samples, float amount, float feedback, size_t spread) {
    constexpr float kFloor = 1e-15F;  // keeps the echoes from dying into denormals, which are slow
    Samples room(samples.size());
    Samples line(samples.size());
    for (const size_t base : kEchoDelays) {
        const size_t delay = base + spread;
        float dulled = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            const float echo = i < delay ? 0 : line[i - delay];
            dulled = echo + (dulled - echo) * kDamping;
            line[i] = samples[i] + dulled * feedback + kFloor;
            room[i] += echo / float(std::size(kEchoDelays));
        }
    }
    for (const size_t delay : kDiffuserDelays) {
        for (size_t i = 0; i < samples.size(); ++i) {
            const float echo = i < delay ? 0 : line[i - delay];
            line[i] = room[i] + echo * kDiffusion;
            room[i] = echo - line[i] * kDiffusion;
        }
    }
    for (size_t i = 0; i < samples.size(); ++i) samples[i] += amount * room[i];
}

void wrapRound(Samples& samples, size_t length) {
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void level(Recording& recording, float loudness) {
    const size_t window = samplesIn(kLoudnessWindow);
    double energy = 0;
    double mostEnergy = 0;
    float peak = 0;
    for (size_t i = 0; i < recording[0].size(); ++i) {
        for (const Samples& channel : recording) {
            const double leaving = i < window ? 0 : channel[i - window];
            energy += double(channel[i]) * channel[i] - leaving * leaving;
            peak = std::max(peak, std::abs(channel[i]));
        }
        mostEnergy = std::max(mostEnergy, energy);
    }
    const auto rms = float(std::sqrt(mostEnergy / double(window * recording.size())));
    const float gain = std::min(fromDecibels(loudness) / rms, fromDecibels(kHighestPeak) / peak);
    for (Samples& channel : recording) {
        for (float& sample : channel) sample *= gain;
    }
}

// An effect holds one of the game's few channels for as long as it plays.
void trimEnd(Samples& samples) {
    const float silence = fromDecibels(kSilence);
    while (!samples.empty() && std::abs(samples.back()) < silence) samples.pop_back();
    const auto fade = float(samplesIn(kFadeOut));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] *= ease(float(samples.size() - 1 - i) / fade);
}

}  // namespace

Recording perform(const Score& score) {
    Recording recording(score.loops ? 2 : 1, Samples(samplesIn(score.length + kRingOut)));
    for (const Track& track : score.tracks) addTrack(recording, track);
    for (size_t channel = 0; channel < recording.size(); ++channel) {
        const float feedback = score.loops ? kMusicFeedback : kEffectFeedback;
        addReverb(recording[channel], score.reverb, feedback, channel * kStereoSpread);
        if (score.loops) wrapRound(recording[channel], samplesIn(score.length));
    }
    level(recording, score.loops ? kMusicLoudness : kEffectLoudness);
    if (!score.loops) trimEnd(recording[0]);
    return recording;
}

}  // namespace art::sound
