/*
 * Covers the first screen of the game: where Play leads, the sound switch, the privacy page and
 * the pop-up with the daily gifts. Play goes on to creating the second child or, when there are
 * two, to the garden. The gift tests run on a fake clock and restart the game with some time
 * passed in between, so both the saved claims and the time since the last one decide what can be
 * taken.
 */
#include "home/main_menu/main_menu.h"

#include <gmock/gmock.h>

#include "harness/game.h"
#include "home/creation/child_creation.h"
#include "home/rooms/garden.h"

namespace mivu {
namespace {

using namespace harness;

constexpr double kDay = 86400;
constexpr const char* kMark = "selected.png";

std::string dayPicture(int day) {
    return "day" + std::to_string(day) + ".png";
}

// Starts the game again, opens the pop-up and taps every day. Says whether the gift was pulsing.
bool tryEveryDayAfter(Game& game, double secondsAway) {
    // Tapping all seven days needs no knowledge of which one is due, and shows as well that the
    // others pay nothing. The pulse is read before the pop-up opens and half a second in, when a
    // pulsing gift has grown past its normal size.
    game.killAndRestart(secondsAway);
    game.waitFor<MainMenu>();
    game.wait(0.5);
    const bool pulsing = game.get("Gift.png")->scale > 1;
    game.tap("Gift.png");
    for (int day = 1; day <= 7; ++day) game.tap(dayPicture(day));
    return pulsing;
}

TEST(MainMenu, TheFirstStartHasNoGiftAndStampsTheVersion) {
    Game game({.children = 0}, {.time = FakeClock::at(100, 23)});
    game.waitFor<MainMenu>();
    game.step();
    EXPECT_TRUE(game.shows("MainMenuNightBackground.png"));
    EXPECT_FALSE(game.shows("Gift.png"));
    EXPECT_EQ(game.savedRaw("VERSION"), 180);
}

TEST(MainMenu, ThePrivacyButtonOpensAPageThatExists) {
    Game game({.children = 0});
    game.tap("PrivacyPolicy.png");
    ASSERT_EQ(game.device.openedAddresses.size(), 1U);
    const std::string address = game.device.openedAddresses[0];
    // Either a web address, known by "://", or the name of an asset that the device can read.
    EXPECT_TRUE(address.find("://") != std::string::npos || game.device.readAsset(address)) << address;
}

TEST(MainMenu, PlayWaitsForThePopUpThenLeadsToTheSecondChild) {
    Game game;
    game.open(Screen::MainMenu);
    game.tap("Gift.png");
    // The second tap must not open a second pop-up.
    game.tap("Gift.png");
    EXPECT_EQ(game.findAll("DailyRewards/bg.png").size(), 1U);
    // In the gap between the days, under which Play lies.
    game.tap({384, 570});
    EXPECT_TRUE(game.screen<MainMenu>());

    game.tap("ok.png");
    // The same point as before the pop-up closed, so only the pop-up can have held Play back.
    game.tap({384, 570});
    EXPECT_TRUE(game.screen<SecondChildCreation>());
}

TEST(MainMenu, PlayWakesTwoChildrenAndFadesToTheGarden) {
    Game game({.children = 2});
    childData->sleepState = SleepState::Asleep;
    game.open(Screen::MainMenu);
    game.tap("PlayButton.png");
    // The change is not immediate: the garden comes after a fade of half a second at most.
    EXPECT_FALSE(game.screen<Garden>());
    game.waitFor<Garden>(0.5);
    EXPECT_EQ(childData->sleepState, SleepState::Awake);
}

TEST(MainMenu, TheSoundSwitchIsKeptAndStopsAndStartsTheMusic) {
    Game game;
    game.waitFor<MainMenu>();
    EXPECT_THAT(game.audio.music, testing::MatchesRegex("Audio/Background[1-4].mp3"));
    game.tap("SoundOn.png");
    EXPECT_FALSE(game.audio.musicPlaying);
    game.tap("SoundOff.png");
    EXPECT_TRUE(game.audio.musicPlaying);
    game.tap("SoundOn.png");

    // Emptied before the restart, so that a name found here afterwards would mean that music was
    // started although the sound is off.
    game.audio.music.clear();
    game.killAndRestart();
    game.waitFor<MainMenu>();
    EXPECT_EQ(game.audio.music, "");
    game.tap("SoundOff.png");
    EXPECT_TRUE(game.audio.musicPlaying);
}

TEST(DailyReward, PaysOneDayAtATimeAndDoesNotStartOver) {
    // Running totals after each day and not single gifts. The sixth day adds 2649 - 1650 = 999
    // gold and 3 crystals.
    const struct {
        const char* key;
        int gold;
        int crystals;
    } totals[] = {{"DL10", 50, 0},   {"DL15", 150, 0},  {"DL20", 350, 2},  {"DL25", 850, 2},
                  {"DL30", 1650, 2}, {"DL35", 2649, 5}, {"DL40", 3849, 10}};
    Game game({.gold = 0, .crystals = 0});
    size_t claimed = 0;
    for (const auto& [key, gold, crystals] : totals) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(tryEveryDayAfter(game, kDay));
        EXPECT_EQ(game.findAll(kMark).size(), ++claimed);
        EXPECT_EQ(game.savedRaw(key), 1);
        EXPECT_EQ(game.saved("MS1"), gold);
        EXPECT_EQ(childData->crystals, crystals);
    }
    // After the seventh gift one more day passes, and neither the pulse nor the amounts may come
    // back to life.
    EXPECT_FALSE(tryEveryDayAfter(game, kDay));
    EXPECT_EQ(childData->money, 3849);
    EXPECT_EQ(childData->crystals, 10);
}

TEST(DailyReward, IsDueAfterAWholeDayOrNewYear) {
    Game game({.gold = 0}, {.time = FakeClock::at(363, 23)});
    tryEveryDayAfter(game, 0);
    // The first claim is at 23:00. A day less a minute is too early, and the next minute completes
    // the day. Two hours later the year has changed, which makes a gift due although no whole day
    // has gone by. The three gifts come to 50 + 100 + 200 = 350.
    EXPECT_FALSE(tryEveryDayAfter(game, kDay - 60));
    EXPECT_EQ(childData->money, 50);
    EXPECT_TRUE(tryEveryDayAfter(game, 60));
    EXPECT_TRUE(tryEveryDayAfter(game, 2 * 3600)) << "1 January";
    EXPECT_EQ(childData->money, 350);
}

}  // namespace
}  // namespace mivu
