#pragma once

// The rules of the seven-day reward. Days count from 0.
namespace mivu {

// Reads which days have been claimed, and works out whether the next one is due.
void loadDailyReward();

bool canClaimDailyReward(int day);

// Pays and saves a day's reward, if it can be claimed.
void claimDailyReward(int day);

}  // namespace mivu
