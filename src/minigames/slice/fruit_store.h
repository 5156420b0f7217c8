#pragma once

#include <string>

namespace mivu {

// One kind of thing that is thrown. Its frames are named after it: "apple.png", "apple-1.png" and so on.
struct st_FruitInfo {
    const char* name;
    int comboValue = 1;
    int scoreValue = 1;

    bool isBomb() const { return scoreValue < 0; }
    std::string frameName() const { return frame(""); }
    // A fruit's left and right half; the bomb's smoke and flash.
    std::string pieceFrame1() const { return frame("-1"); }
    std::string pieceFrame2() const { return frame("-2"); }
    std::string splashFrame() const { return frame("-3"); }

private:
    std::string frame(const char* suffix) const { return std::string(name) + suffix + ".png"; }
};

inline constexpr st_FruitInfo kFruitStore[] = {
    {"apple"}, {"banana"}, {"carrot"}, {"orange"}, {"tomato"}, {"bomb", 0, -5},
};

}  // namespace mivu
