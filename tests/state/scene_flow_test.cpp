/*
 * Follows the game through its loading and progress screens: between rooms, at a first or later
 * start, after a child is created, and into the background and back. Tests that follow a change of
 * screen first put Target layers into the screen table, then let the game's time run and read from
 * the Target which screen was asked for. Kills at chosen moments show what had reached the store
 * by then.
 */
#include <gmock/gmock.h>

#include "harness/game.h"
#include "state/full_save_screens.h"
#include "state/loading.h"
#include "state/sound.h"

namespace mivu {
namespace {

using harness::Game;

// Stands in for the screens of the other folders, and says which one was opened.
struct Target : engine::Layer {
    explicit Target(Screen screen) : screen(screen) {}
    void init() override {}

    Screen screen;
};

template <Screen... screens>
void standInFor() {
    // The pack expands to one entry for each screen. The lambda needs no capture, as the screen is
    // a template argument.
    setScreenTable(std::array{ScreenEntry{screens, [] { return engine::makeScene<Target>(screens); }}...});
}

float barPercent(const Game& game) {
    // at(0) throws if there is no bar, where [0] would be undefined behaviour.
    return game.all<engine::LoadingBar>().at(0)->percent;
}

// Runs until just before `seconds` have passed, and then into the next screen.
Screen screenOpenedAfter(Game& game, double seconds) {
    // The change must fall within 0.05 s of `seconds` on either side: the progress screen still
    // has to be up just before, and the Target has 0.1 s to appear.
    game.wait(seconds - 0.05);
    EXPECT_TRUE(game.screen<ProgressScreen>());
    return game.waitFor<Target>(0.1)->screen;
}

TEST(LoadingScreen, OpensWhatTheCodeNamesAfterASecond) {
    using enum Screen;
    // 71 to 74 lead to the same rooms as 1 to 4, and the last two codes, 0 and 772, fall back to
    // the garden.
    const std::pair<int, Screen> cases[] = {
        {1, Garden},    {2, Kitchen},  {3, Bathroom}, {4, Bedroom},  {71, Garden},        {72, Kitchen},
        {73, Bathroom}, {74, Bedroom}, {6, Wardrobe}, {7, Interior}, {10, GameSelection}, {20, FoodShop},
        {76, Coloring}, {101, Quests}, {0, Garden},   {772, Garden},
    };
    Game game;
    standInFor<Garden, Kitchen, Bathroom, Bedroom, Wardrobe, Interior, GameSelection, FoodShop, Coloring,
               Quests>();
    for (const auto& [code, screen] : cases) {
        SCOPED_TRACE(code);
        // Put back for each row, or the Shy pose from the bathroom would carry over into the next
        // one.
        childData->bodyPose = ChildPose::Base;
        LoadingSwitch(SceneCode{code});
        game.wait(0.6);
        // The bar moves in steps: after 0.6 s of the second it stands at 50, not 60.
        EXPECT_EQ(barPercent(game), 50);
        EXPECT_EQ(screenOpenedAfter(game, 0.4), screen);
        EXPECT_EQ(childData->bodyPose, screen == Bathroom ? ChildPose::Shy : ChildPose::Base);
    }
}

TEST(LoadingScreen, NotesTheFurnishingsOfTheRoomToBeEdited) {
    Game game;
    childData->interior.values.fill(2);
    // The room to return to decides which slots are noted: for the bathroom, 17 to 25. The others
    // keep their 0, although each slot of the interior holds a 2.
    childData->returnScene = SceneCode::Bathroom;
    LoadingSwitch(SceneCode::Interior);
    for (int slot = 1; slot <= 32; ++slot) {
        EXPECT_EQ(childData->previousInterior[InteriorSlot{slot}], slot >= 17 && slot <= 25 ? 2 : 0) << slot;
    }
}

TEST(FirstStart, HasSoundOnAndSavesNoGame) {
    Game game({.children = 0}, {.language = "ru"});
    EXPECT_FALSE(game.screen<UpdatingScene>());
    EXPECT_EQ(game.graphics.title, "Mivu");
    EXPECT_EQ(childData->language, Language::Russian);

    childData->name = "Half typed";
    game.stayAway(60);
    EXPECT_TRUE(childData->soundOn);
    EXPECT_EQ(childData->name, "Half typed");
    EXPECT_FALSE(game.memory.values.contains("N"));
}

TEST(LaterStart, RewritesTheSaveAndOpensTheMenu) {
    Game game;
    const engine::SettingValues whole = game.memory.values;
    // With one key gone, the store can equal the copy again only if the start writes the save anew
    // and changes nothing else in it.
    game.memory.values.erase("CA92");
    game.killAndRestart();
    standInFor<Screen::MainMenu>();

    EXPECT_EQ(screenOpenedAfter(game, 6.5), Screen::MainMenu);
    EXPECT_EQ(game.memory.values, whole);
}

TEST(LaterStart, NeverChargesAnAbsenceTwiceWheneverItIsKilled) {
    for (int frames : {1, 17, 18, 19, 300}) {
        Game game;
        game.restart(1800);
        game.step(frames);
        game.killAndRestart();
        // In the NewGame test below, 400 s cost 10 points, so these 1800 s cost 45, and twice that
        // if charged again. The lowered mood and the new time of leaving therefore have to reach
        // the store together.
        EXPECT_EQ(childData->mood, 55) << "killed after " << frames << " frames";
    }
}

// What the creation screen's Done button does.
void confirmNewChild(Game& game) {
    childData->name = "Mia";
    childData->appearance[AppearanceSlot::Hair] = 9;
    childData->CreateChild();
    game.open<ChildCreationLoadingScene>();
}

TEST(NewGame, IsSavedAndLeadsToTheTutorial) {
    Game game({.children = 0});
    standInFor<Screen::Tutorial2>();
    confirmNewChild(game);
    EXPECT_TRUE(game.showsText("Creating Your Child"));

    EXPECT_EQ(screenOpenedAfter(game, 10), Screen::Tutorial2);
    EXPECT_TRUE(childData->spinAvailable);
    childData->UpdateStats();
    EXPECT_EQ(childData->mood, 100);
    EXPECT_EQ(game.savedText("N"), "Mia");
    EXPECT_EQ(game.saved("SO"), 1);
    EXPECT_EQ(game.savedRaw("VERSION"), 180);
}

TEST(NewGame, IsWholeAsSoonAsTheStoreSaysThatAChildExists) {
    Game game({.children = 0});
    confirmNewChild(game);
    // From this moment a restart takes the save for a game with a child, so the rest of it must be
    // stored no later than ICC. The kill follows at once to catch anything that comes after.
    game.waitUntil([&] { return game.saved("ICC") == 1; });
    game.killAndRestart(400);

    EXPECT_EQ(childData->appearance[AppearanceSlot::Hair], 9);
    EXPECT_EQ(childData->interior[InteriorSlot::BedroomBed], 1);
    EXPECT_EQ(childData->sleepState, SleepState::Awake);
    EXPECT_EQ(childData->mood, 90);
}

TEST(Background, StopsTheScreenAndTheMusicUntilTheReturn) {
    for (bool soundOn : {true, false}) {
        Game game;
        playMusic(kClickSound);
        // Switched after the music has started, so the round with sound off shows that the return
        // does not bring the music back.
        childData->soundOn = soundOn;
        childData->SaveSettings();

        game.background();
        game.wait(1);
        EXPECT_FALSE(game.audio.musicPlaying);
        EXPECT_EQ(barPercent(game), 0);

        game.foreground();
        game.wait(1);
        EXPECT_EQ(game.audio.musicPlaying, soundOn);
        // One second's worth of progress, although two have passed: the one spent in the
        // background does not count.
        EXPECT_EQ(barPercent(game), 15);
    }
}

}  // namespace
}  // namespace mivu
