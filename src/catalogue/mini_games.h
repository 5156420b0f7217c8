#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

namespace mivu {

// In the order of the game menu.
enum class MiniGame {
    Slice,
    MemoryCards,
    Numbers,
    FallingBlocks,
    CandyMatch,
    ColorTap,
    SlidePuzzle,
    Sky,
    Evade,
    Pursuers,
    CleanUp,
};

enum class Medal { Bronze, Silver, Gold };
inline constexpr std::array kMedals = {Medal::Bronze, Medal::Silver, Medal::Gold};

// A game needs this much energy to start, and takes energy in portions of this size.
inline constexpr int kGameEnergy = 5;

// A game without points is always free.
struct EnergyRule {
    int portion = kGameEnergy;
    int pointsPerPortion = 0;  // 0: one portion, whatever the score

    constexpr int cost(int score) const {
        if (score <= 0) return 0;
        return portion * (pointsPerPortion > 0 ? std::max(1, score / pointsPerPortion) : 1);
    }
};

inline constexpr EnergyRule kNoEnergy{.portion = 0};
inline constexpr EnergyRule kFlatEnergy{};
constexpr EnergyRule scaledEnergy(int points) {
    return {.pointsPerPortion = points};
}

struct MoodRule {
    int fixed = 0;
    int pointsPerMood = 0;

    constexpr int gain(int score) const { return fixed + (pointsPerMood > 0 ? score / pointsPerMood : 0); }
};

// A game pays as much experience as gold.
struct PayRule {
    int fixed = 0;
    int perPoint = 0;

    constexpr int earnings(int score) const { return fixed + perPoint * score; }
};

struct MiniGameInfo {
    MiniGame id;
    const char* buttonName;
    const char* tutorialName;
    int recordSlot;                  // its place among the saved records; slot 7 is no game's
    std::array<int, 3> medalScores;  // the least score that wins bronze, silver and gold
    EnergyRule energy;
    MoodRule mood = {.pointsPerMood = 12};
    PayRule pay = {.perPoint = 2};

    constexpr int scoreFor(Medal medal) const { return medalScores[static_cast<std::size_t>(medal)]; }
    std::string buttonPicture() const;
    std::string tutorialPicture() const;
    // The frame of kTrophySheet that stands in for a medal not yet won, and tells the score that wins it.
    std::string emptyTrophyFrame(Medal medal) const;
};

// The number of games, and of rows in kMiniGames.
inline constexpr std::size_t kMiniGameCount = 11;

// In the order of MiniGame. The rows are in mini_games.cpp, so that a change to them rebuilds one file.
extern const std::array<MiniGameInfo, kMiniGameCount> kMiniGames;

inline const MiniGameInfo& miniGameInfo(MiniGame game) {
    return kMiniGames[static_cast<std::size_t>(game)];
}

// Paid once, when every game holds the medal.
struct CollectionBonus {
    Medal medal;
    int gold;
    int crystals;
};

inline constexpr CollectionBonus kCollectionBonuses[] = {
    {Medal::Bronze, 250, 1},
    {Medal::Silver, 550, 2},
    {Medal::Gold, 1000, 5},
};

inline constexpr const char* kTrophySheet = "UI/GameSelectionScene/Trophies.plist";

// The frame of kTrophySheet for a medal that has been won.
std::string trophyFrame(Medal medal);

}  // namespace mivu
