#pragma once

#include <span>

namespace mivu {

// What a part of a block is lined up with: a side of the design area, or its middle.
enum class Alignment { Left, Middle, Right };

struct BlockPart {
    const char* picture;  // in AdditionalGames/Evade
    Alignment alignment;
    float sensorWidth = 0;  // 0 for a bar, which is solid all over its picture
};

struct BlockShape {
    std::span<const BlockPart> parts;
    float drift = 0;  // to the right, over the whole fall
};

inline constexpr BlockPart kBarOnLeft[] = {
    {"SideBar.png", Alignment::Left},
    {"SideBarPoint.png", Alignment::Right, 400},
};
inline constexpr BlockPart kBarOnRight[] = {
    {"SideBar.png", Alignment::Right},
    {"SideBarPoint.png", Alignment::Left, 400},
};
inline constexpr BlockPart kBarInMiddle[] = {
    {"MiddleBar.png", Alignment::Middle},
    {"MiddleBarPoint.png", Alignment::Left, 400},
    {"MiddleBarPoint.png", Alignment::Right, 400},
};
inline constexpr BlockPart kBarsOnBothSides[] = {
    {"DoubleBarLeft.png", Alignment::Left},
    {"DoubleBarRight.png", Alignment::Right},
    {"DoubleBarPoint.png", Alignment::Middle, 100},
};

inline constexpr BlockShape kBlockShapes[] = {
    {kBarOnLeft}, {kBarInMiddle, 200}, {kBarOnRight}, {kBarInMiddle, -200}, {kBarsOnBothSides},
};

}  // namespace mivu
