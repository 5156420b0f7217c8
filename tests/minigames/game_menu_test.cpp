/*
 * Drives the mini-game menu through the harness: refusals, help pictures, panels that block the
 * list, medal rewards, a level gained and the request for a rating. The tests write state straight
 * into childData or call GameOverPayout, let frames pass, then read the screen, the sounds or the
 * saved values. After GameOverPayout they step before they look for its result, and a row is
 * scrolled to before its first tap.
 */
#include <gmock/gmock.h>

#include "arcade.h"
#include "minigames/menu/game_selection.h"
#include "state/sound.h"

namespace mivu {
namespace {

using harness::Arcade;
using testing::ElementsAre;

// Despite its name this picture is the OK button of the refusals below and of the result panel
// too.
constexpr const char* kOk = "NotEnoughMoneyOK.png";

void tapInList(Arcade& arcade, const engine::Node& button) {
    arcade.scrollTo(button);
    arcade.tap(button);
}

TEST(GameMenu, RefusesATiredOrSleepingChild) {
    Arcade arcade({.language = "ru"});
    const auto button = arcade.get("Cleanup.png");
    // Both obstacles are set at once to fix their order: with energy 4 the text is about energy,
    // and the sleeping child is mentioned only once energy is 5.
    childData->energy = 4;
    childData->sleepState = SleepState::Asleep;
    tapInList(arcade, *button);
    // A second tap while the message is open must not stack another one, hence the single OK
    // button expected next.
    arcade.tap(*button);
    EXPECT_EQ(arcade.findAll(kOk).size(), 1U);
    EXPECT_TRUE(arcade.showsText("Не хватает энергии"));
    arcade.tap(kOk);

    childData->energy = 5;
    arcade.tap(*button);
    EXPECT_TRUE(arcade.showsText("Разбудите ребенка!"));
    arcade.tap(kOk);

    childData->sleepState = SleepState::Awake;
    arcade.start(MiniGame::CleanUp);
    EXPECT_EQ(childData->energy, 5) << "energy is taken at the end";
    EXPECT_EQ(arcade.audio.count(kClickSound), 4);
}

TEST(GameMenu, EveryRowExplainsItsOwnGame) {
    Arcade arcade({.screen = harness::kTabletScreen});
    const auto buttons = arcade.findAll("HowToPlayButton.png");
    // Fatal on a mismatch, because the loop uses the row number as an index into kMiniGames. The
    // rows therefore have to stand in the order of that table.
    ASSERT_EQ(buttons.size(), std::size(kMiniGames));
    for (size_t row = 0; row < buttons.size(); ++row) {
        tapInList(arcade, *buttons[row]);
        EXPECT_TRUE(arcade.shows(kMiniGames[row].tutorialPicture())) << row;
        arcade.tap("DoneButton.png");
        EXPECT_FALSE(arcade.shows(kMiniGames[row].tutorialPicture()));
    }
    EXPECT_EQ(arcade.audio.count(kClickSound), 0);
}

TEST(GameMenu, TheListDoesNothingUnderAResultOrATutorial) {
    Arcade arcade;
    GameOverPayout(MiniGame::Sky, 2, GameExit::StraightToMenu);
    arcade.step();
    const auto howToPlay = arcade.findAll("HowToPlayButton.png").back();
    tapInList(arcade, *howToPlay);
    // Measured after the scroll, which moves the rows, so that the point still lies on the Cleanup
    // button when it is tapped.
    const engine::Vec2 besideOk = arcade.get("Cleanup.png")->worldBox().at({0.9, 0.5});
    arcade.tap(besideOk);
    EXPECT_FALSE(arcade.playing() || arcade.shows("DoneButton.png"));

    arcade.tap(kOk);
    // Two taps on the same help button may open one tutorial only; the count of DoneButton.png
    // below would be 2 otherwise.
    arcade.tap(*howToPlay);
    arcade.tap(*howToPlay);
    arcade.tap(besideOk);
    EXPECT_FALSE(arcade.playing());
    EXPECT_EQ(arcade.findAll("DoneButton.png").size(), 1U);

    arcade.pressBack();
    EXPECT_FALSE(arcade.screen<GameSelection>());
}

TEST(GameMenu, PaysEachFullSetOfMedalsOnceEvenIfTheProcessIsKilled) {
    Arcade arcade;
    const auto reopenAfterKill = [&] {
        arcade.open<GameSelection>();
        // No frame runs between opening the menu and the kill, so a reward counts here only if it
        // was saved while the menu opened.
        arcade.killAndRestart();
        arcade.step();
        return std::vector{childData->money - Arcade::kGold, childData->crystals, arcade.saved("BP"),
                           arcade.saved("SP"), arcade.saved("GP")};
    };
    for (GameRecord& record : childData->gameRecords) record = {.gold = true, .silver = true, .bronze = true};
    // Evade lacks silver and gold, so bronze is the one full set: 250 gold and 3 crystals, and the
    // same totals on the second visit. Completing Evade brings the totals to 1800 and 10, which is
    // 1550 gold and 7 crystals for the other two sets.
    childData->gameRecords[MiniGame::Evade] = {.bronze = true};
    EXPECT_THAT(reopenAfterKill(), ElementsAre(250, 3, 1, 0, 0));
    EXPECT_THAT(reopenAfterKill(), ElementsAre(250, 3, 1, 0, 0));

    childData->gameRecords[MiniGame::Evade] = {.gold = true, .silver = true, .bronze = true};
    EXPECT_THAT(reopenAfterKill(), ElementsAre(1800, 10, 1, 1, 1));
}

TEST(GameMenu, SavesALevelGainedByTheResultAndShowsItOnTop) {
    harness::Game game;
    GameOverPayout(MiniGame::SlidePuzzle, 1, GameExit::StraightToMenu);
    game.step(2);
    EXPECT_GT(game.get("LvlUpBackground.png")->z(), game.get("GameOver.png")->z());
    EXPECT_EQ(game.saved("MS3"), 2);
    EXPECT_EQ(game.saved("MS4"), 100);
    EXPECT_EQ(game.saved("MS1"), 500 + 400 + 50);

    const int commits = game.memory.commits;
    game.wait(2);
    EXPECT_EQ(game.memory.commits, commits) << "an idle menu saves nothing";
}

TEST(GameMenu, AsksForAReview) {
    harness::Game game({}, {.storeAddress = "https://example.org/mivu"});
    // The request may take several visits to appear, so the loop stops at the first one that shows
    // it and gives up after 20.
    for (int visit = 0; visit < 20 && !game.showsText("Rate me, please :)"); ++visit)
        game.open<GameSelection>();
    ASSERT_TRUE(game.showsText("Yes! :)"));
    game.tap(*game.findText("Yes! :)"));
    EXPECT_THAT(game.device.openedAddresses, ElementsAre("https://example.org/mivu"));
}

}  // namespace
}  // namespace mivu
