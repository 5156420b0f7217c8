#pragma once

#include <array>

namespace mivu {

struct Reward {
    int gold = 0;
    int crystals = 0;
};

// The seven-day reward, which does not start over.
inline constexpr std::array<Reward, 7> kDailyRewards{
    {{50, 0}, {100, 0}, {200, 2}, {500, 0}, {800, 0}, {999, 3}, {1200, 5}}};

// The first quest is to reach this level, the last to taste every food. Those between are kCollectionBonuses.
inline constexpr int kQuestLevel = 5;
inline constexpr Reward kQuestLevelReward{100, 1};
inline constexpr Reward kEveryFoodReward{1000, 5};

}  // namespace mivu
