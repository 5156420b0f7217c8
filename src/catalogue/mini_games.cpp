/*
 * Holds the table of mini games and builds the names of their pictures and trophy frames. The
 * header declares kMiniGames extern before it is defined here; without that, a constexpr table
 * would be private to this source and other code could not link to it. Lookups go by position,
 * with the enum's number as the index, so the build checks the order of the rows.
 */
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

// The medal is the index, so kTrophyFrames must keep the order bronze, silver, gold.
const TrophyFrames& framesOf(Medal medal) {
    return kTrophyFrames[static_cast<std::size_t>(medal)];
}

}  // namespace

// SlidePuzzle's score is the number of different pictures solved.
// clang-format off
constexpr std::array<MiniGameInfo, kMiniGameCount> kMiniGames{{
    {MiniGame::Slice,         "Slice",         "Slice",         0,  {50, 55, 60},    kNoEnergy, {.fixed = 2}},
    {MiniGame::MemoryCards,   "MemoryCards",   "MemoryCards",   1,  {50, 55, 60},    kFlatEnergy},
    {MiniGame::Numbers,       "Numbers",       "Numbers",       2,  {100, 200, 300}, scaledEnergy(55)},
    {MiniGame::FallingBlocks, "FallingBlocks", "FallingBlocks", 3,  {200, 250, 300}, scaledEnergy(55)},
    {MiniGame::CandyMatch,    "CandyMatch",    "CandyMatch",    4,  {50, 55, 60},    kFlatEnergy},
    {MiniGame::ColorTap,      "ColorTap",      "ColorSquares",  5,  {50, 55, 60},    kFlatEnergy},
    {MiniGame::SlidePuzzle,   "SlidePuzzle",   "SlidePuzzle",   6,  {1, 2, 4},       kNoEnergy, {}, {.fixed = 400}},
    {MiniGame::Sky,           "Sky",           "Sky",           10, {30, 45, 60},    scaledEnergy(60)},
    {MiniGame::Evade,         "Evade",         "Evade",         11, {40, 50, 60},    scaledEnergy(50)},
    {MiniGame::Pursuers,      "Pursuers",      "Pursuers",      8,  {100, 140, 180}, scaledEnergy(55)},
    {MiniGame::CleanUp,       "Cleanup",       "CleanUp",       9,  {40, 50, 60},    kFlatEnergy},
}};
// clang-format on

// A row left out of the count would be an empty one, and a game would find another's row.
static_assert(std::ranges::all_of(kMiniGames,
                                  [](const MiniGameInfo& row) {
                                      // A row is right if its own id leads back to it. An empty
                                      // row would carry id 0, which is Slice, and so lead to the
                                      // first row instead; two swapped rows fail in the same way.
                                      return &row == &kMiniGames[static_cast<std::size_t>(row.id)];
                                  }),
              "the rows follow the order of MiniGame, one for each");

std::string MiniGameInfo::buttonPicture() const {
    return std::string("UI/GameSelectionScene/") + buttonName + ".png";
}

std::string MiniGameInfo::tutorialPicture() const {
    return std::string("UI/GameSelectionScene/Tutorial/") + tutorialName + "Tutorial.png";
}

// Slice needs 50 points for bronze, which gives "50b.png". A changed medal score therefore needs a
// frame of the new name in the sheet.
std::string MiniGameInfo::emptyTrophyFrame(Medal medal) const {
    return std::to_string(scoreFor(medal)) + framesOf(medal).emptySuffix;
}

std::string trophyFrame(Medal medal) {
    return framesOf(medal).won;
}

}  // namespace mivu
