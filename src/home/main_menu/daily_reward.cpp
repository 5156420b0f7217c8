/*
 * Keeps the claim flags in `childData` in step with their own settings keys and pays out the
 * rewards. loadDailyReward() has to run first, because the other two functions rely on the flags
 * it sets.
 */
#include "home/main_menu/daily_reward.h"

#include "catalogue/rewards.h"
#include "engine/services.h"
#include "state/child_data.h"

namespace mivu {
namespace {

using engine::settings;

// Unlike the keys of ChildData, these are stored without a factor.
constexpr const char* kClaimTimeKey = "DRD";
// One key for each day, in order: the position in this list is the day number.
constexpr std::array<const char*, kDailyRewards.size()> kDayKeys{"DL10", "DL15", "DL20", "DL25",
                                                                 "DL30", "DL35", "DL40"};

}  // namespace

void loadDailyReward() {
    auto& claimed = childData->dailyRewardClaimed;
    for (size_t day = 0; day < kDayKeys.size(); ++day) claimed[day] = settings().getInt(kDayKeys[day]) != 0;
    childData->dailyRewardTime = settings().getInt(kClaimTimeKey);
    // Day 0 is due until it is claimed, whatever the time. Later days also wait for isDueAgain(),
    // and after the last day nothing is due.
    childData->dailyRewardDue =
        !claimed.front() || (!claimed.back() && isDueAgain(childData->dailyRewardTime));
}

bool canClaimDailyReward(int day) {
    const auto& claimed = childData->dailyRewardClaimed;
    // Days go strictly in order: with days 0 and 1 claimed, only day 2 passes. Testing for day 0
    // first keeps `claimed[-1]` from being read.
    return childData->dailyRewardDue && !claimed[day] && (day == 0 || claimed[day - 1]);
}

void claimDailyReward(int day) {
    if (!canClaimDailyReward(day)) return;
    childData->dailyRewardClaimed[day] = true;
    // From here canClaimDailyReward() refuses every day, so a second press pays nothing.
    childData->dailyRewardDue = false;
    childData->dailyRewardTime = secondsOfYear();
    childData->addGold(kDailyRewards[day].gold);
    childData->addCrystals(kDailyRewards[day].crystals);

    childData->SaveMoneyData();
    settings().setInt(kClaimTimeKey, static_cast<int32_t>(childData->dailyRewardTime));
    settings().setInt(kDayKeys[day], 1);
    settings().flush();
}

}  // namespace mivu
