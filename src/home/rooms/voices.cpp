/*
 * Turns a voice and a gender into a sound file to play or preload. playVoice and preloadVoice test
 * the gender first, because GenderedVoice gives the boy's file for whatever is not Female.
 */
#include "home/rooms/voices.h"

#include "state/child_data.h"
#include "state/sound.h"

namespace mivu {
namespace {

// Must keep the order of Voice. Humming for Female becomes Audio/Humming_Girl.mp3.
constexpr EnumArray<Voice, const char*, 3> kVoiceNames{{"Hello", "Humming", "Cry"}};

bool hasVoice(Gender gender) {
    return gender >= Gender::Male && gender <= Gender::Inter;
}

}  // namespace

std::string GenderedVoice(Voice voice, Gender gender) {
    return std::string("Audio/") + kVoiceNames[voice] + (gender == Gender::Female ? "_Girl.mp3" : "_Boy.mp3");
}

void playVoice(Voice voice, Gender gender) {
    if (hasVoice(gender)) playEffect(GenderedVoice(voice, gender));
}

void preloadVoice(Voice voice, Gender gender) {
    if (hasVoice(gender)) preloadEffect(GenderedVoice(voice, gender));
}

void playGreeting() {
    const Gender gender = childData->gender;
    playVoice(Voice::Hello, gender);
    // The gender is tested here too, because the choice below would turn one without a voice into
    // Female.
    if (childData->secondChildCreated && hasVoice(gender))
        playVoice(Voice::Hello, gender == Gender::Female ? Gender::Male : Gender::Female);
}

}  // namespace mivu
