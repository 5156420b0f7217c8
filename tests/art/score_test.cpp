/*
 * Feeds short score texts to parseScore() and checks the timing and pitches of the notes, the
 * wording of complaints and, through perform(), the sound of a loop's tail. Times are in seconds
 * and pitches are MIDI numbers.
 */
#include "baker/sound/score.h"

#include <gtest/gtest.h>

#include "baker/sound/mixer.h"

namespace art::sound {
namespace {

TEST(Score, PlacesPhrasesAndChordTonesInTime) {
    // At tempo 120 a beat lasts half a second, so a bar of two beats lasts one. Numbers count
    // chord tones upwards from A2, which is 45: F#m offers 45, 49 and 54, so its root is 54 and
    // tone 2 is 49. The 2 in the phrase takes over the length .5, and the slide is one note with
    // two pitches.
    const Score score = parseScore(R"(
        tempo 120
        bar 2
        chords F#m C,G7  # the second bar is shared
        phrase step root:.5 2
        track bass from A2
          @step -:1 | @step*2 | Bb3>C4:2)");
    std::vector<std::pair<double, std::vector<float>>> heard;
    for (const Note& note : score.tracks.at(0).notes) heard.emplace_back(note.start, note.pitches);
    const decltype(heard) expected = {{0, {54}},   {0.25, {49}}, {1, {48}},    {1.25, {52}},
                                      {1.5, {55}}, {1.75, {50}}, {2, {58, 60}}};
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(score.length, 3);
}

TEST(Score, AMistakeIsReportedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"tempo 90\n", "line 1: the score has no track"},
        {"tempo fast", "line 1: 'fast' is not a number from 20 to 400"},
        {"chords C Gsus", "line 1: unknown chord 'Gsus'"},
        {"\ntrack kazoo", "line 2: unknown instrument 'kazoo'"},
        {"track flute\nC4 H4", "line 2: 'H4' does not begin with A to G"},
        {"track flute\nC4:0", "line 2: '0' is not a number from 0.01 to 128"},
        {"track flute\n-:4", "line 2: the track that ends here has no notes"},
        {"track flute\nC4:4 | C4:3 |", "line 2: a bar line falls inside bar 2"},
        {"track girl\nC4/ka", "line 2: cannot sing 'ka'"},
        {"phrase a C4 @a", "line 1: unknown phrase '@a'"},
        {"chords C\ntrack bass\nroot:4 root", "line 3: bar 2 has no chord"},
        {"loop\ntrack bass\nC2:4\ntrack flute\nC5:3",
         "line 5: the track that ends here is not as long as the loop's first"},
    };
    for (const auto& [text, complaint] : cases) {
        try {
            parseScore(text);
            // Reached only if parsing did not throw.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), complaint);
        }
    }
}

TEST(Score, WhatRingsPastTheEndOfALoopSoundsInTuneAtItsStart) {
    // The note starts at 1.75 s and lasts a quarter second, so what sounds at the start is its
    // ringing, wrapped around.
    const Samples loop = perform(parseScore("loop\ntrack musicbox\n-:1.75 A4:.25")).at(0);
    ASSERT_EQ(loop.size(), samplesIn(2));
    int cycles = 0;
    // Counts rising zero crossings: A4 at 440 Hz makes 220 in half a second, give or take one at
    // the edges.
    for (size_t i = 1; i < samplesIn(0.5); ++i) cycles += int(loop[i - 1] < 0 && loop[i] >= 0);
    EXPECT_NEAR(cycles, 220, 1);
}

}  // namespace
}  // namespace art::sound
