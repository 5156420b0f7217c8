/*
 * Passes sounds on to the audio engine while soundOn is set, and gives buttons their click and
 * action.
 */
#include "state/sound.h"

#include "engine/services.h"
#include "state/child_data.h"

namespace mivu {

void preloadEffect(const std::string& asset) {
    if (childData->soundOn) engine::audio().preloadEffect(asset);
}

void playEffect(const std::string& asset) {
    if (childData->soundOn) engine::audio().playEffect(asset);
}

void playMusic(const std::string& asset) {
    if (childData->soundOn) engine::audio().playMusic(asset);
}

void ClickThenAct(engine::Button& button, std::function<void()> act) {
    // The setting is read at each press, so a button made while sound is off still clicks once it
    // is on.
    button.onPress = [] { playEffect(kClickSound); };
    button.onTap = std::move(act);
}

engine::Ref<engine::Button> clickButton(std::string_view picture, std::function<void()> act) {
    auto button = engine::Button::create(picture);
    ClickThenAct(*button, std::move(act));
    return button;
}

}  // namespace mivu
