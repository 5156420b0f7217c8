/*
 * Plays the wardrobe by tapping its tabs, arrows, price tag and back button. A try-on changes the
 * outfit in childData at once, but the store changes only on paying, on going back or when the
 * game is left, and what was not paid for must not get into it. The tests therefore compare the
 * outfit on show with the one found after a kill, which lets nothing more be saved.
 */
#include "wardrobe/wardrobe.h"

#include <gmock/gmock.h>

#include <climits>

#include "harness/game.h"
#include "harness/price_tag.h"
#include "home/rooms/kitchen.h"

namespace mivu {
namespace {

using enum AppearanceSlot;
using harness::Game;
using harness::priceTag;
using harness::tapPriceTag;
using testing::ElementsAre;

constexpr const char* kLeft = "Left_Button.png";
constexpr const char* kRight = "Right_Button.png";
constexpr const char* kBack = "Back_Button.png";

// What the first child wears in a category after each of so many taps.
std::vector<int> tapThrough(Game& game, const std::string& button, AppearanceSlot category, int taps) {
    // Each code is read after its tap, so the one worn at the start is not in the list.
    std::vector<int> codes;
    for (int tap = 0; tap < taps; ++tap) {
        game.tap(button);
        codes.push_back(childData->appearance[category]);
    }
    return codes;
}

// From the shorts that the children start in.
void tryOnOveralls(Game& game) {
    // The six taps go from shorts, 1, through 6, 7, 4, 2 and 3 to the overalls, 5. A change in the
    // order of the pants changes where this ends.
    tapThrough(game, tabPicture(Pants), Pants, 6);
}

std::pair<int, int> topAndPants(const Outfit& outfit) {
    return {outfit[Outerwear], outfit[Pants]};
}

TEST(Wardrobe, TabsAndArrowsStepThroughEachCategory) {
    struct Round {
        AppearanceSlot category;
        std::vector<int> forward;
        std::vector<int> back;
    };
    // Each forward list ends on the code the child starts with, so the round with the right arrow
    // can expect the same list again. Left mostly runs the other way, but not for the pants: Right
    // goes 1, 6, 7, 4, while Left goes 4, 6, 7, 1.
    const Round rounds[] = {
        {SkinColor, {2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1}, {0, 10}},
        {HeadAccessory, {3, 7, 8, 1, 2, 6, 0}, {6, 2, 1, 8, 7, 3, 0}},
        {Outerwear, {2, 7, 8, 5, 3, 4, 6, 9, 0, 1}, {0, 9, 6, 4}},
        {Pants, {6, 7, 4, 2, 3, 5, 0, 1}, {0, 5, 3, 2, 4, 6, 7, 1}},
        {Underwear1, {2, 1}, {2, 1}},
        {Underwear2, {1, 0}, {1, 0}},
    };
    Game game;
    game.open(Screen::Wardrobe);
    // No tab has been tapped yet, so this also shows that the wardrobe opens on the hair colour.
    EXPECT_THAT(tapThrough(game, kRight, HairColor, 4), ElementsAre(2, 3, 4, 5));
    EXPECT_EQ(priceTag(game), "g499");

    for (const auto& [category, forward, back] : rounds) {
        SCOPED_TRACE(slotInfo(category).name);
        EXPECT_EQ(tapThrough(game, tabPicture(category), category, forward.size()), forward);
        EXPECT_EQ(tapThrough(game, kRight, category, forward.size()), forward);
        EXPECT_EQ(tapThrough(game, kLeft, category, back.size()), back);
    }
    // Trying things on writes nothing, however many taps it takes.
    EXPECT_EQ(game.memory.commits, 0);
}

TEST(Wardrobe, ADamagedCodeStepsToTheFirstOfItsCategory) {
    Game game;
    // One more than INT_MAX would overflow, and -3 lies below any item, so neither can simply be
    // counted on from. Both step to 0 and then go on in the usual order.
    childData->appearance[SkinColor] = INT_MAX;
    childData->appearance[Shoes] = -3;
    game.open(Screen::Wardrobe);
    EXPECT_THAT(tapThrough(game, tabPicture(SkinColor), SkinColor, 2), ElementsAre(0, 1));
    EXPECT_THAT(tapThrough(game, tabPicture(Shoes), Shoes, 2), ElementsAre(0, 4));
}

TEST(Wardrobe, MovingOnPutsATryOnBackButForTheSkinAndUnderwearTabs) {
    Game game;
    game.open(Screen::Wardrobe);
    // The three ways of moving on: another tab, an arrow and the way out. Back has to come last,
    // as it leaves the wardrobe that the other rounds still need.
    for (const std::string& button : {tabPicture(Eyes), std::string(kLeft), std::string(kBack)}) {
        SCOPED_TRACE(button);
        game.tap(tabPicture(Accessory2));
        for (AppearanceSlot tab : {SkinColor, Underwear1, Underwear2}) game.tap(tabPicture(tab));
        EXPECT_EQ(childData->appearance[Accessory2], 1);
        EXPECT_EQ(priceTag(game), "");
        game.tap(button);
        EXPECT_EQ(childData->appearance[Accessory2], kNoItem);
    }
}

TEST(Wardrobe, TheHoodyComesAndGoesWithTheOveralls) {
    // One level short of the 25 that the overalls ask for, and exactly the 27 crystals that they
    // cost.
    Game game({.crystals = 27, .level = 24});
    game.open(Screen::Wardrobe);
    tryOnOveralls(game);
    EXPECT_EQ(topAndPants(childData->appearance), std::pair(6, 5));
    EXPECT_EQ(priceTag(game), "lvl25");
    game.tap(tabPicture(Outerwear));
    game.tap(kLeft);
    // The tap on the tab went from the hoody, 6, on to 9 and put the shorts back. The left arrow
    // returns to the hoody alone, without the overalls.
    EXPECT_EQ(topAndPants(childData->appearance), std::pair(6, 1));
    EXPECT_EQ(priceTag(game), "lvl25_2in1");

    childData->level = 25;
    tryOnOveralls(game);
    EXPECT_EQ(priceTag(game), "c27_2in1");
    tapPriceTag(game);
    game.tap(kBack);

    // Now they are what was worn on entry, so shorts take their place.
    game.open(Screen::Wardrobe);
    EXPECT_EQ(topAndPants(childData->appearance), std::pair(6, 5));
    game.tap(tabPicture(Outerwear));
    // The same tap as before the purchase: the bought overalls come off with their hoody, and
    // shorts, 1, take their place.
    EXPECT_EQ(topAndPants(childData->appearance), std::pair(9, 1));
}

TEST(Wardrobe, PayingSavesNothingThatIsOnlyTriedOn) {
    for (int payments : {1, 2}) {  // the lock, then the skin tone itself
        SCOPED_TRACE(payments);
        Game game({.gold = 749});
        Outfit expected = childData->appearance;
        game.open(Screen::Wardrobe);
        tryOnOveralls(game);
        // Four taps from skin tone 1 end at 5, the tone expected below after the second payment.
        tapThrough(game, tabPicture(SkinColor), SkinColor, 4);
        const Outfit shown = childData->appearance;
        for (int paid = 0; paid < payments; ++paid) tapPriceTag(game);
        // Paying must not undress the child: the overalls stay on show although they are not
        // saved.
        EXPECT_EQ(childData->appearance.values, shown.values);

        game.killAndRestart();
        // One payment opens only the lock, so the tone is kept only after two.
        if (payments == 2) expected[SkinColor] = 5;
        EXPECT_EQ(childData->crystals, 0);
        EXPECT_EQ(childData->appearance.values, expected.values);
    }
}

TEST(Wardrobe, DressesTheChosenChildAndSavesOnTheWayBack) {
    Game game({.children = 2});
    const Outfit first = childData->appearance;
    Outfit second = childData->secondAppearance;
    game.open(Screen::Wardrobe, Room::Kitchen);
    EXPECT_EQ(game.findText("Mia")->style().colour, (engine::Colour{237, 0, 140}));
    // With two children, the arrows are missing until one of them is chosen.
    EXPECT_FALSE(game.shows(kLeft));
    game.stayAway();

    game.tap(*game.findText("Leo"));
    EXPECT_FALSE(game.showsText("Mia"));
    game.tap(tabPicture(Hair));
    // Only the hair is expected to last. The overalls tried on next are not paid for, so going
    // back takes them off again.
    second[Hair] = 9;
    tryOnOveralls(game);
    game.tap(kBack);
    EXPECT_TRUE(game.screen<Kitchen>());
    EXPECT_EQ(childData->currentScene, SceneCode::Kitchen);

    game.killAndRestart();
    EXPECT_EQ(childData->appearance.values, first.values);
    EXPECT_EQ(childData->secondAppearance.values, second.values);
}

TEST(Wardrobe, TheChildBlinksEveryEightSecondsUnlessAsleep) {
    Game game;
    game.open(Screen::Wardrobe);
    game.wait(8.25);
    EXPECT_EQ(childData->eyesExpression, EyeState::Base);
    game.wait(0.5);
    // The blink starts between 8.25 and 8.75 s. Falling asleep during it must keep the eyes shut,
    // where a waking child would open them again.
    EXPECT_EQ(childData->eyesExpression, EyeState::Closed);
    childData->sleepState = SleepState::Asleep;
    game.wait(1);
    EXPECT_EQ(childData->eyesExpression, EyeState::Closed);
}

}  // namespace
}  // namespace mivu
