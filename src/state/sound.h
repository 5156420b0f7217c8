#pragma once

#include <functional>
#include <string>

#include "engine/button.h"

namespace mivu {

inline constexpr const char* kClickSound = "Audio/Click.mp3";

// Each does nothing while sound is off.
void preloadEffect(const std::string& asset);
void playEffect(const std::string& asset);
void playMusic(const std::string& asset);

// How nearly every button behaves: it clicks when it is touched and acts when it is released.
void ClickThenAct(engine::Button& button, std::function<void()> act);

// A new button that behaves so.
engine::Ref<engine::Button> clickButton(std::string_view picture, std::function<void()> act);

}  // namespace mivu
