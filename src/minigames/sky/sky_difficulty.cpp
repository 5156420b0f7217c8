#include "minigames/sky/sky_difficulty.h"

namespace mivu {
namespace {

struct Stage {
    int score;
    SkyDifficulty difficulty;
};

constexpr Stage kStages[] = {
    {10, {.pace = {2.8, 2.85}, .gapFactor = 2.5}},
    {20, {.pace = {2.4, 2.45}, .gapFactor = 2.4}},
    {30, {.pace = {2.4, 2.45}, .gapFactor = 2.3, .pipesBob = true}},
    {40, {.pace = {2.25, 2.3}, .gapFactor = 2.3, .pipesBob = true}},
    {50, {.pace = {2.2, 2.25}, .gapFactor = 2.3, .pipesBob = true}},
};

// From this score on every pair is a little faster than the last.
constexpr int kSpeedUpScore = 60;
constexpr double kSpeedUpStep = 0.01;
constexpr double kShortestTravel = 1.2;  // leaves just the time to climb from the lowest gap to the highest

}  // namespace

void SkyDifficulty::advance(int score) {
    for (const Stage& stage : kStages) {
        if (stage.score == score) *this = stage.difficulty;
    }
    if (score >= kSpeedUpScore) pace.quicken(kSpeedUpStep, kShortestTravel);
}

}  // namespace mivu
