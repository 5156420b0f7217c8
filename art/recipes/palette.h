#pragma once

// The picture book's colours.
namespace art::palette {

constexpr const char* kOutline = "#5a3a26";
constexpr const char* kCream = "#fff3d6";
constexpr const char* kSky = "#7fd0f7";
constexpr const char* kGrass = "#a6df72";
constexpr const char* kSun = "#ffe27a";
constexpr const char* kPeach = "#ffb36b";
constexpr const char* kPink = "#ff8fb1";
constexpr const char* kLilac = "#b9a8f5";
constexpr const char* kRed = "#f2645a";
constexpr const char* kWhite = "#ffffff";

// Buttons that say yes or buy, and the arrows that step through things.
constexpr const char* kYesGreen = "#7ccb5a";
constexpr const char* kArrowGold = "#ffc94d";

}  // namespace art::palette
