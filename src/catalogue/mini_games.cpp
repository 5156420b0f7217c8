#include "catalogue/mini_games.h"

namespace mivu {
namespace {

struct TrophyFrames {
    const char* won;
    const char* emptySuffix;
};

constexpr TrophyFrames kTrophyFrames[] = {
    {"BronzeTrophy.png", "b.png"},
    {"SilverTrophy.png", "s.png"},
    {"GoldTrophy.png", "g.png"},
};

const TrophyFrames& framesOf(Medal medal) {
    return kTrophyFrames[static_cast<std::size_t>(medal)];
}

}  // namespace

std::string MiniGameInfo::buttonPicture() const {
    return std::string("UI/GameSelectionScene/") + buttonName + ".png";
}

std::string MiniGameInfo::tutorialPicture() const {
    return std::string("UI/GameSelectionScene/Tutorial/") + tutorialName + "Tutorial.png";
}

std::string MiniGameInfo::emptyTrophyFrame(Medal medal) const {
    return std::to_string(scoreFor(medal)) + framesOf(medal).emptySuffix;
}

std::string trophyFrame(Medal medal) {
    return framesOf(medal).won;
}

}  // namespace mivu
