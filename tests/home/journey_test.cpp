/*
 * Plays one continuous session, from creating a child to putting it to bed, then kills the game
 * and checks what was kept. The fixture's helpers each carry out a chapter of the day and wait for
 * the screen that the next one starts from, so their order matters. The whole run repeats for each
 * player in the list at the end, with another screen, language, hour and name.
 */
#include <gmock/gmock.h>

#include "harness/game.h"
#include "home/main_menu/main_menu.h"
#include "home/rooms/bathroom.h"
#include "home/rooms/bedroom.h"
#include "home/rooms/garden.h"
#include "home/rooms/kitchen.h"
#include "home/shops/food_shop.h"
#include "home/tutorial/tutorial.h"

// A new player's first day, by touches alone, on each shape of screen.
namespace mivu {
namespace {

using namespace harness;
using engine::Vec2;

constexpr Vec2 kOnTheChild{384, 540};

// The pictureEnding must match the language, since the tutorial's buttons are looked up by it:
// "Next" becomes Next.png or NextRU.png.
struct Player {
    const char* title;
    engine::Size screen;
    const char* language;
    int hour;
    const char* childName;
    const char* pictureEnding;
};

// GoogleTest finds this by its name and signature and prints the title in place of the raw bytes
// of the struct.
void PrintTo(const Player& player, std::ostream* out) {
    *out << player.title;
}

class FirstDay : public testing::TestWithParam<Player> {
protected:
    // Hides nothing from a small screen: the picture must lie wholly within the visible area
    // before it is tapped. A failure is recorded and the run goes on.
    void tap(std::string_view picture) {
        EXPECT_TRUE(engine::visibleArea().contains(game.get(picture)->worldBox())) << picture;
        game.tap(picture);
    }

    // The same gesture strokes, feeds and soaps, depending on what lies under the first touch.
    // With 0 seconds the thing is let go as soon as it reaches the child.
    void holdOnTheChild(Vec2 from, double seconds) {
        game.press(from);
        game.moveTo(kOnTheChild, 8);
        game.wait(seconds);
        game.release();
    }

    void createChildAndReadTutorial() {
        tap("PlayButton.png");
        tap("FemaleGender.png");
        tap("SkinColor_Button.png");
        tap("NameField.png");
        game.type(player.childName);
        tap("DoneButton.png");
        game.waitFor<TutorialPage>();
        for (const char* word : {"Next", "Next", "Next", "Done"})
            tap(std::string(word) + player.pictureEnding);
        game.waitFor<Garden>();
    }

    void buyAndEatASweet() {
        tap("Kitchen_Button.png");
        game.waitFor<Kitchen>();
        tap("FoodShopScene_Button.png");
        game.waitFor<FoodShop>();
        tap("Sweet_Button.png");
        tap("CandyCane_Button.png");
        tap("Back_Button.png");
        tap("Back_Button.png");
        game.waitFor<Kitchen>();
        holdOnTheChild(game.get("CandyCane.png")->worldBox().centre(), 0);
        EXPECT_FALSE(game.shows("CandyCane.png"));
    }

    // Must stay above game, whose initialiser reads it, because members are initialised in the
    // order of their declaration.
    const Player& player = GetParam();
    Game game{
        {.children = 0},
        {.screen = player.screen, .language = player.language, .time = FakeClock::at(100, player.hour)}};
};

TEST_P(FirstDay, IsPlayedThroughAndKept) {
    createChildAndReadTutorial();
    game.wait(2);
    game.stayAway(3 * 3600);
    // Taken after the hours away, so that the needs have room to rise. The English tutorial, for
    // one, leaves the mood at 100, which no care could raise.
    const int mood = childData->mood;
    const int hunger = childData->hunger;
    const int hygiene = childData->hygiene;

    holdOnTheChild({384, 500}, 2);
    buyAndEatASweet();

    tap("Bathroom_Button.png");
    game.waitFor<Bathroom>();
    holdOnTheChild(game.get("Bathroom_Soap/1.png")->worldBox().centre(), 2);
    tap("Wash_Button.png");

    tap("Bedroom_Button.png");
    game.waitFor<Bedroom>();
    tap("Light_Button.png");

    // The light is switched just before the kill, with no further screen change that could save
    // it. What is checked below has to come from storage.
    game.killAndRestart();
    game.waitFor<MainMenu>();
    EXPECT_TRUE(game.shows("Gift.png"));
    EXPECT_EQ(childData->name, player.childName);
    EXPECT_EQ(childData->gender, Gender::Female);
    EXPECT_EQ(childData->appearance[AppearanceSlot::SkinColor], 1);
    // The candy cane cost 10, so the player began the day with 500.
    EXPECT_EQ(childData->money, 490);
    EXPECT_EQ(game.savedRaw("TF7"), 1);
    EXPECT_GT(childData->mood, mood);
    EXPECT_GT(childData->hunger, hunger);
    EXPECT_GT(childData->hygiene, hygiene);
    EXPECT_EQ(childData->sleepState, SleepState::Asleep);
}

INSTANTIATE_TEST_SUITE_P(Players, FirstDay,
                         testing::Values(Player{"Desktop", kDesignScreen, "en", 12, "Mia", ".png"},
                                         Player{"PhoneAtNight", kPhoneScreen, "ru", 1, "Алёнушка", "RU.png"},
                                         Player{"Tablet", kTabletScreen, "en", 8, "Zoë", ".png"}));

}  // namespace
}  // namespace mivu
