/*
 * Checks how a child is made and what is stored of it: gender, looks, name and the outfit that
 * comes with them, followed by the tutorial that leads on to the garden. Choices are made by taps,
 * appear in childData, and are mostly read again after the game is killed and restarted. The
 * second child is written to its own fields, and the first must come through unchanged.
 */
#include <gmock/gmock.h>

#include "harness/game.h"
#include "home/creation/child_creation.h"
#include "home/rooms/garden.h"

namespace mivu {
namespace {

using namespace harness;
using enum AppearanceSlot;

constexpr const char* kDone = "DoneButton.png";

// Male and Female each put on their own outfit, while Inter leaves what is there. So Female and
// then Inter gives the girl's outfit, and Inter alone the boy's, which is also the start. Each
// case has a fresh game, so that no earlier choice shows through.
TEST(Creation, TheGenderPicksHairAndFirstClothesAndInterKeepsTheLastChoice) {
    const Outfit boy{{0, 0, 1, 1, 1, 1, 0, 0, 1, 0, 1, 0}};
    const Outfit girl{{0, 0, 1, 8, 1, 2, 0, 0, 2, 1, 0, 0}};
    const struct {
        std::vector<std::string> taps;
        Gender gender;
        Outfit outfit;
    } cases[] = {
        {{}, Gender::Male, boy},
        {{"Inter"}, Gender::Inter, boy},
        {{"Male", "Female"}, Gender::Female, girl},
        {{"Female", "Inter", "Inter"}, Gender::Inter, girl},
        {{"Female", "Male"}, Gender::Male, boy},
    };
    for (const auto& [taps, gender, outfit] : cases) {
        SCOPED_TRACE(testing::PrintToString(taps));
        Game game({.children = 0});
        game.tap("PlayButton.png");
        for (const std::string& word : taps) {
            game.tap(word + "Gender.png");
            EXPECT_TRUE(game.shows(word + "GenderField.png"));
        }
        game.tap(kDone);
        game.wait(1);
        game.killAndRestart();
        EXPECT_EQ(childData->gender, gender);
        EXPECT_EQ(childData->appearance.values, outfit.values);
    }
}

// The rows share one game and depend on their order: each ends on the code it began with, so the
// next tap on that slot starts from there. Hair begins at 1 and goes 2, 3, 8, 9, 10 and back to 1,
// passing over 4 to 7, and the other button runs the same ring backwards.
TEST(Creation, TheButtonsGoRoundTheFreeLooks) {
    const struct {
        engine::Vec2 button;
        AppearanceSlot slot;
        std::vector<int> codes;
    } cases[] = {
        {{538, 940}, SkinColor, {1, 2, 3, 4, 0}},
        {{441, 618}, Eyes, {2, 1}},
        {{538, 618}, Eyes, {2, 1}},
        {{635, 494}, Hair, {2, 3, 8, 9, 10, 1}},
        {{441, 494}, Hair, {10, 9, 8, 3, 2, 1}},
        {{538, 370}, HairColor, {2, 3, 4, 1}},
        {{441, 370}, HairColor, {4, 3, 2, 1}},
    };
    Game game({.children = 0});
    game.tap("PlayButton.png");
    for (const auto& [button, slot, codes] : cases) {
        for (int code : codes) {
            game.tap(button);
            EXPECT_EQ(childData->appearance[slot], code) << slotInfo(slot).name;
        }
    }
    // Another look must replace the body picture and not lay a second one over it.
    game.tap("SkinColor_Button.png");
    ASSERT_EQ(game.findAll("Base_Body1.png").size(), 1U);
    EXPECT_EQ(game.get("Base_Body1.png")->scale, 1);
}

TEST(Creation, TheSecondChildBlinksIsSavedAtOnceAndIsGreeted) {
    Game game;
    // A copy, since the comparison comes after the restart.
    const Outfit firstOutfit = childData->appearance;
    // Cleared so that the greeting heard in the garden is one that creating the second child has
    // asked for.
    childData->greetingPending = false;
    game.open<SecondChildCreation>();
    EXPECT_TRUE(game.shows("SecondChildMark.png"));
    // The eyes are shut at 4.7 seconds and open again at 5.2.
    game.wait(4.7);
    EXPECT_EQ(childData->secondEyesExpression, EyeState::Closed);
    game.wait(0.5);
    EXPECT_EQ(childData->secondEyesExpression, EyeState::Base);

    game.tap("FemaleGender.png");
    game.tap("HairColor_Button.png");
    game.tap("NameField.png");
    game.type("Александра");
    game.tap(kDone);
    EXPECT_TRUE(game.screen<Garden>());
    EXPECT_EQ(game.audio.count("Audio/Hello_Girl.mp3"), 1);

    game.killAndRestart();
    EXPECT_TRUE(childData->secondChildCreated);
    // Ten letters were typed and eight are kept. The cut counts letters and not bytes, as a
    // Cyrillic letter takes two bytes in UTF-8.
    EXPECT_EQ(childData->secondName, "Александ");
    // The girl's first outfit but for the third value, the hair colour, which one tap moved from 1
    // to 2.
    EXPECT_THAT(childData->secondAppearance.values, testing::ElementsAre(0, 0, 2, 8, 1, 2, 0, 0, 2, 1, 0, 0));
    EXPECT_EQ(childData->name, "Mia");
    EXPECT_EQ(childData->appearance.values, firstOutfit.values);
}

TEST(Tutorial, FourSilentPagesLeadToTheGardenAndTheEnglishOnesFillTheNeeds) {
    const struct {
        const char* language;
        std::string ending;
        int mood;
    } cases[] = {{"en", ".png", 100}, {"ru", "RU.png", 70}};
    for (const auto& [language, ending, mood] : cases) {
        Game game({}, {.language = language});
        // Set below the maximum before the tutorial opens, so that a filled need can be told from
        // an untouched one: 70 becomes 100 in English and stays 70 in Russian.
        childData->mood = 70;
        game.open(Screen::Tutorial2);
        for (int page = 1; page <= 4; ++page) {
            EXPECT_TRUE(game.shows("Tutorial" + std::to_string(page) + ending));
            game.tap((page < 4 ? "Next" : "Done") + ending);
        }
        EXPECT_TRUE(game.screen<Garden>());
        EXPECT_EQ(childData->mood, mood);
        EXPECT_EQ(game.audio.count("Audio/Click.mp3"), 0);
    }
}

}  // namespace
}  // namespace mivu
