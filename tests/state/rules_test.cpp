/*
 * Checks the rules that depend on time and experience: needs, levels, the free spin and the state
 * of a new child. Time comes from a fake clock that the tests move by hand, so hours pass at once
 * and to the exact second. The tests share the global childData, and so each sets or resets the
 * part it relies on.
 */
#include <gmock/gmock.h>

#include "harness/game.h"
#include "state/allocation_count.h"

namespace mivu {
namespace {

using harness::FakeClock;
using harness::Game;
using Needs = std::array<int, 4>;

Needs needs() {
    return {childData->mood, childData->hunger, childData->hygiene, childData->energy};
}

void setNeeds(int value) {
    childData->mood = childData->hunger = childData->hygiene = childData->energy = value;
}

// Calls UpdateStats once a second.
void play(Game& game, int seconds) {
    for (int i = 0; i < seconds; ++i) {
        game.clock.seconds += 1;
        childData->UpdateStats();
    }
}

TEST(Needs, FallEachAtItsOwnPaceAndEnergyRisesInSleep) {
    Game game;
    // Mood is the fastest to fall, by one point every 30 seconds, so 29 seconds change nothing.
    play(game, 29);
    EXPECT_EQ(needs(), (Needs{100, 100, 100, 100}));
    play(game, 1);
    EXPECT_EQ(needs(), (Needs{99, 100, 100, 100}));
    play(game, 1570);
    // After 1600 seconds mood has lost 1600 / 30 = 53 points, rounded down, and energy 1600 / 40 =
    // 40.
    EXPECT_EQ(needs(), (Needs{47, 58, 55, 60}));

    childData->sleepState = SleepState::Asleep;
    play(game, 400);
    // Asleep, energy gains a point every 40 seconds: 60 + 400 / 40 = 70.
    EXPECT_EQ(childData->energy, 70);
    play(game, 3601);
    // Long enough to show that the needs stop at 0 and 100.
    EXPECT_EQ(needs(), (Needs{0, 0, 0, 100}));
}

TEST(Needs, NewYearCostsNothingAndTheyGoOnFalling) {
    Game game({}, {.time = FakeClock::at(364, 23, 59, 50)});
    // Lands 100 seconds into the new year with no update on the way.
    game.clock.seconds += 110;
    play(game, 30);
    EXPECT_EQ(childData->mood, 100);
    // The first update after New Year charges nothing, so mood loses its first point on the 31st
    // second of play, not the 30th.
    play(game, 1);
    EXPECT_EQ(childData->mood, 99);
}

TEST(Needs, TimeAwayIsChargedOnce) {
    const struct {
        SleepState sleep;
        int before;
        int seconds;
        Needs after;
    } cases[] = {
        {SleepState::Awake, 100, 1800, {55, 63, 60, 64}},
        {SleepState::Asleep, 50, 1000, {25, 30, 28, 70}},
        {SleepState::Asleep, 50, 3600, {0, 0, 0, 100}},
        {SleepState::Awake, 50, -3600, {50, 50, 50, 50}},
    };
    Game game;
    for (const auto& row : cases) {
        for (auto leaveAndReturn : {&Game::stayAway, &Game::restart}) {
            setNeeds(row.before);
            childData->sleepState = row.sleep;
            (game.*leaveAndReturn)(row.seconds);
            // Too short for a point to fall in play, so a further loss would mean that the absence
            // was charged again.
            play(game, 29);
            EXPECT_EQ(needs(), row.after) << row.seconds << " s away";
        }
    }
}

TEST(Levels, RiseAsFarAsTheExperienceGoes) {
    const struct {
        int level, experience;
        int newLevel, left, gold, crystals, goldShown;
    } cases[] = {
        {1, 299, 1, 299, 0, 0, 0},
        {1, 1050, 3, 0, 110, 2, 60},
        {4, 2001, 5, 1, 180, 2, 80},
        {20, 7300 + 7699, 21, 7699, 240, 1, 240},
        {39, 13700 + 50000, 40, 50000, 430, 1, 430},
        {0, 5000, 0, 5000, 0, 0, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.level);
        // The rows share one child, so gold from the row before must not carry over.
        childData->reset();
        childData->level = row.level;
        childData->addExperience(row.experience);
        childData->LevelUp();
        EXPECT_EQ(childData->level, row.newLevel);
        EXPECT_EQ(static_cast<int>(childData->experience), row.left);
        EXPECT_EQ(childData->money, row.gold);
        EXPECT_EQ(childData->crystals, row.crystals);
        EXPECT_EQ(childData->levelRewardMoney, row.goldShown);
        EXPECT_EQ(childData->levelUpPending, row.newLevel != row.level);
    }
}

TEST(Levels, TheBarShowsTheShareOfTheCurrentLevel) {
    childData->reset();
    childData->experience = 3500;
    // These three levels use the same full bar of 14,000 points, of which 3500 is a quarter.
    for (int level : {40, 41, 0}) {
        childData->level = level;
        childData->ExpPercentCalc();
        EXPECT_DOUBLE_EQ(childData->expPercent, 25) << level;
    }
}

TEST(Rules, ThatRunInEveryFrameAllocateNothing) {
    Game game;
    childData->experience = 5000;
    const long before = allocationCount();
    play(game, 100);
    childData->LevelUp();
    EXPECT_EQ(allocationCount(), before);
    // Starting the game must have allocated something. Without this check, a counter that did not
    // work would pass as well.
    EXPECT_GT(before, 0);
}

TEST(FreeSpin, ComesBackAfterADayOrAtNewYear) {
    Game game({}, {.time = FakeClock::at(363, 12)});
    EXPECT_TRUE(childData->spinAvailable);
    childData->setSpin();
    EXPECT_TRUE(childData->spinEarned);

    // One second short of a day, and the next restart adds that second.
    game.restart(kSecondsPerDay - 1);
    EXPECT_FALSE(childData->spinAvailable);
    EXPECT_FALSE(childData->spinEarned);
    game.restart(1);
    EXPECT_TRUE(childData->spinAvailable);

    childData->setSpin();
    // It is now noon on the last day of the year, so half a day reaches New Year, and the spin
    // returns before a full day is over.
    game.restart(kSecondsPerDay / 2);
    EXPECT_TRUE(childData->spinAvailable);
}

TEST(NewChild, KeepsItsLooksAndStartsWithTheFreeFurnishings) {
    childData->reset();
    childData->appearance = {{2, 3, 4, 9, 2, 2, 1, 1, 2, 1, 1, 4}};
    childData->CreateChild();
    // Four of the twelve slots are cleared to 0 and the others keep their values.
    EXPECT_THAT(childData->appearance.values, testing::ElementsAre(2, 0, 4, 9, 2, 2, 0, 0, 2, 1, 1, 0));
    EXPECT_THAT(childData->interior.values,
                testing::ElementsAreArray({1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 1,
                                           1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 0, 0, 1, 1}));
    EXPECT_THAT(childData->plateFood, testing::Each(0));
    EXPECT_EQ(childData->money, 500);
    EXPECT_EQ(childData->crystals, 2);
}

}  // namespace
}  // namespace mivu
