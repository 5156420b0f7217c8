#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

// The small parts that instruments are built from. They run for every sample, so they are inline.
namespace art::sound {

constexpr int kSampleRate = 44100;
constexpr float kPi = std::numbers::pi_v<float>;

using Samples = std::vector<float>;
// One channel or two, equally long; full scale is 1.
using Recording = std::vector<Samples>;

inline size_t samplesIn(double seconds) {
    return size_t(std::lround(seconds * kSampleRate));
}

// Rises smoothly from 0 to 1 as `progress` does, and stays there.
inline float ease(float progress) {
    const float x = std::clamp(progress, 0.0F, 1.0F);
    return x * x * (3 - 2 * x);
}

// What to multiply by at each sample so as to fall to a third in `seconds`. No time means no decay.
inline float decayPerSample(float seconds) {
    return seconds > 0 ? std::exp(-1 / (seconds * kSampleRate)) : 1;
}

// A sine wave whose frequency may change at every sample.
class Oscillator {
public:
    float next(float hertz) {
        phase += uint32_t(std::min(hertz, kSampleRate / 2.0F) * (0x1p32F / kSampleRate));
        return table[phase >> (32 - kTableBits)];
    }

private:
    static constexpr int kTableBits = 13;
    static inline const auto table = [] {
        std::array<float, 1 << kTableBits> sine{};
        for (size_t i = 0; i < sine.size(); ++i) sine[i] = std::sin(2 * kPi * float(i) / float(sine.size()));
        return sine;
    }();

    uint32_t phase = 0;
};

// Noise in a band about a frequency that may move. The same seed gives the same noise on every machine.
class NoiseBand {
public:
    // `width` is the band's share of its centre frequency, up to about 1.
    NoiseBand(uint32_t seed, float width) : state(seed * 2654435761U), width(width) {}

    float next(float hertz) {
        state = state * 1664525U + 1013904223U;
        const float white = float(state) * 0x1p-31F - 1;
        const float tuning = std::min(2 * kPi * hertz / kSampleRate, 1.0F);  // unstable much above 1
        float signal = white;
        for (auto& [low, band] : stages) {
            low += tuning * band;
            band += tuning * (signal - low - width * band);
            signal = band * width;
        }
        // A narrower band lets less through, so make up for it.
        return signal * 2.5F / std::sqrt(tuning * width);
    }

private:
    struct Stage {
        float low = 0, band = 0;
    };

    uint32_t state;
    float width;
    std::array<Stage, 2> stages{};
};

}  // namespace art::sound
