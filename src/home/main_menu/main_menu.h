#pragma once

#include <string>

#include "engine/button.h"
#include "engine/scene.h"

namespace mivu {

// The start screen of every run. It chooses the music, which plays on after it is left.
class MainMenu : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene() { return engine::makeScene<MainMenu>(); }

    void init() override;

private:
    void startMusic();
    engine::Ref<engine::Button> addButton(const char* picture, engine::Vec2 anchor, engine::Vec2 share,
                                          std::function<void()> act);
    void showSoundSwitch();
    void toggleSound();
    // Opens the daily reward's pop-up.
    void dailyfunc();
    void play();

    std::string musicTrack;
    bool musicStarted = false;  // sound was on when the menu opened
    engine::Ref<engine::Button> soundButton;
    engine::Ref<engine::Node> rewardPanel;  // null while it is closed
};

}  // namespace mivu
