/*
 * Moves the needs with time, faster while the game runs than while it does not, and keeps the
 * clock of the free spin. UpdateStats measures from each need's own tick, OffStatsCheck from the
 * stored time of leaving. Both walk kNeeds, so a need added there is covered by both.
 */
#include <algorithm>

#include "state/key_table.h"
#include "state/saved_format.h"

namespace mivu {
namespace {

struct NeedRule {
    int ChildData::*value;
    GameTime ChildData::*tick;
    int period;      // seconds for each point while the game runs
    int periodAway;  // and while it does not
    bool followsSleep = false;
};

constexpr NeedRule kNeeds[] = {
    {&ChildData::mood, &ChildData::moodTick, 30, 40},
    {&ChildData::hygiene, &ChildData::hygieneTick, 35, 45},
    {&ChildData::hunger, &ChildData::hungerTick, 38, 48},
    {&ChildData::energy, &ChildData::energyTick, 40, 50, true},
};

constexpr int kFalls = -1;
constexpr int kRises = 1;

int energyDirection(SleepState sleep) {
    return sleep == SleepState::Awake ? kFalls : sleep == SleepState::Asleep ? kRises : 0;
}

void clampNeeds(ChildData& data) {
    for (const NeedRule& need : kNeeds) data.*need.value = std::clamp(data.*need.value, 0, kFullNeed);
}

}  // namespace

void ChildData::UpdateStats() {
    const GameTime now = secondsOfYear();
    clampNeeds(*this);
    for (const NeedRule& need : kNeeds) {
        GameTime& tick = this->*need.tick;
        // Only whole periods count, and the tick stays put until a point is due, so frequent calls
        // still add up to one point of mood after 30 seconds.
        const int points = static_cast<int>((now - tick) / need.period);
        if (points > 0)
            this->*need.value += points * (need.followsSleep ? energyDirection(sleepState) : kFalls);
        // A tick ahead of now means that New Year has passed, or that the clock was set back.
        if (points > 0 || tick > now || tick == 0) tick = now;
    }
}

void ChildData::OffStatsCheck() {
    readKey(keyTable().offTime);
    const GameTime away = std::max<GameTime>(secondsOfYear() - offTime, 0);
    // Neither this key nor OT is in fullSave, so both are read here.
    const bool slept = SleepState{readScaled(keyTable().sleepState.name)} == SleepState::Asleep;
    for (const NeedRule& need : kNeeds) {
        // Before clamping, an hour away costs 90 mood, 80 hygiene and 75 hunger; energy loses 72,
        // or gains 72 after sleep.
        const int points = static_cast<int>(away / need.periodAway);
        this->*need.value += points * (need.followsSleep && slept ? kRises : kFalls);
    }
    clampNeeds(*this);
}

void ChildData::restartNeedClocks() {
    const GameTime now = secondsOfYear();
    for (const NeedRule& need : kNeeds) this->*need.tick = now;
}

void ChildData::setSpin() {
    spinTime = secondsOfYear();
    spinAvailable = false;
    spinEarned = true;
}

// A spin still unused when a day has passed is taken back, and the video is offered again.
void ChildData::checkSpin() {
    if (!isDueAgain(spinTime)) return;
    spinAvailable = true;
    spinEarned = false;
}

}  // namespace mivu
