#include "catalogue/rewards.h"
#include "state/child_data.h"

namespace mivu {
namespace {

// The experience needed to leave a level. That of the last level only scales the experience bar.
constexpr std::uint32_t levelExperience(int level) {
    constexpr int kFirstLevels[] = {300, 750, 1500};
    constexpr int kThirds[] = {0, 300, 700};
    if (level < 4) return kFirstLevels[level - 1];
    return 2000 + 1000 * ((level - 4) / 3) + kThirds[(level - 4) % 3];
}

constexpr Reward levelUpReward(int levelLeft) {
    return {40 + 10 * levelLeft, 1};
}

}  // namespace

void ChildData::LevelUp() {
    const auto grant = [this](Reward reward) {
        addGold(reward.gold);
        addCrystals(reward.crystals);
    };
    while (level >= 1 && level < kMaxLevel && experience >= levelExperience(level)) {
        const Reward reward = levelUpReward(level);
        experience -= levelExperience(level);
        ++level;
        grant(reward);
        // The first quest's prize comes on top of what the pop-up shows.
        if (level == kQuestLevel) grant(kQuestLevelReward);
        levelRewardMoney = reward.gold;
        levelRewardCrystals = reward.crystals;
        levelUpPending = true;
    }
}

void ChildData::ExpPercentCalc() {
    if (level < 1 || level > kMaxLevel) return;
    expPercent = static_cast<double>(experience) / levelExperience(level) * 100.0;
}

}  // namespace mivu
