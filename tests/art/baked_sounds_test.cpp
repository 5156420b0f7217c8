/*
 * Decodes the baked sound files and measures peak, loudness, length and edges against the scores
 * they were made from. The fixture opens an audio device, forEach() pairs each score with its
 * file, and the two tests pass in checks for effects and for loops. The device format set in
 * SetUp() is what decode() later reads, so the two must change together.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <memory>

#include "baker/sound/score.h"
#include "baker/sources.h"

namespace art::sound {
namespace {

// Of the loudest tenth of a second, in decibels.
double loudness(const Samples& samples) {
    const size_t window = samplesIn(0.1);
    double most = 0;
    // Windows overlap by three quarters, so a loud moment is not split between two. Those cut
    // short at the end are still divided by the full length. A steady 0.1 gives a mean of 0.01,
    // thus -20 dB; pure silence gives minus infinity and fails the checks.
    for (size_t start = 0; start < samples.size(); start += window / 4) {
        double energy = 0;
        for (size_t i = start; i < std::min(start + window, samples.size()); ++i)
            energy += samples[i] * samples[i];
        most = std::max(most, energy);
    }
    return 10 * std::log10(most / double(window));
}

// Hears the baked files as the game does: through SDL_mixer.
class BakedSounds : public testing::Test {
protected:
    void SetUp() override {
        // Has to precede opening the device, which is when SDL picks its driver.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        // One channel of floats, with no deviation allowed, so SDL_mixer converts each file to
        // exactly this.
        ASSERT_EQ(Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 1, 512, nullptr, 0), 0) << Mix_GetError();
    }

    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    // Checks each tune, or each effect, and returns how many there were.
    static int forEach(bool loops, auto check) {
        const std::unique_ptr<char, decltype(&SDL_free)> programFolder(SDL_GetBasePath(), SDL_free);
        int count = 0;
        for (std::filesystem::path path : listSources("sounds", ".score")) {
            const Score score = parseScore(readSource("sounds" / path));
            // Skipped before decoding, so the count covers only sounds of the wanted kind.
            if (score.loops != loops) continue;
            SCOPED_TRACE(path);
            const Samples samples = decode(programFolder.get() / ("assets" / path.replace_extension()));
            EXPECT_LT(std::max(std::ranges::max(samples), -std::ranges::min(samples)), 0.65F)
                << "no headroom";
            check(score, samples);
            ++count;
        }
        return count;
    }

private:
    static Samples decode(const std::filesystem::path& file) {
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(file.c_str()),
                                                                         Mix_FreeChunk);
        if (!chunk || chunk->alen == 0) throw std::runtime_error("cannot decode " + file.string());
        // The buffer holds floats because of the device format, while alen counts bytes.
        const auto* first = reinterpret_cast<const float*>(chunk->abuf);
        return {first, first + chunk->alen / sizeof(float)};
    }
};

constexpr double kEffectLoudness = -17.5;
constexpr float kClick = 0.005F;

TEST_F(BakedSounds, EffectsAreShortEquallyLoudAndStartAndEndInSilence) {
    const int effects = forEach(false, [](const Score&, const Samples& samples) {
        EXPECT_LT(samples.size(), samplesIn(3));
        EXPECT_NEAR(loudness(samples), kEffectLoudness, 2);
        EXPECT_NEAR(samples.front(), 0, kClick);
        EXPECT_NEAR(samples.back(), 0, kClick);
    });
    EXPECT_GT(effects, 0);
}

TEST_F(BakedSounds, TunesSitUnderTheEffectsAndLoopWithoutGapOrClick) {
    const int tunes = forEach(true, [](const Score& score, const Samples& samples) {
        EXPECT_GE(score.length, 30);
        // Tunes may lie from -25.5 to -21.5 dB and effects from -19.5 to -15.5, so even the
        // loudest tune stays below the quietest effect.
        EXPECT_NEAR(loudness(samples), kEffectLoudness - 6, 2);
        EXPECT_EQ(samples.size(), samplesIn(score.length)) << "the encoder's padding would be heard as a gap";
        EXPECT_NEAR(samples.back(), samples.front(), kClick);
    });
    EXPECT_EQ(tunes, 4);
}

}  // namespace
}  // namespace art::sound
