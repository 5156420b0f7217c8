/*
 * Buys food by taps in a running game and checks what each purchase does to the plates, the gold
 * and the crystals in childData. The way in leads from a hub, where a shop is picked, to the
 * shelves of that shop. Tests write childData directly between taps to set up the next purchase. A
 * refused purchase is known by its board and text, and by plates and amounts that stay as they
 * were.
 */
#include "home/shops/food_shop.h"

#include <gmock/gmock.h>

#include "harness/game.h"
#include "home/shops/food_shelves.h"

namespace mivu {
namespace {

using harness::Game;
using testing::ElementsAre;

constexpr const char* kBoard = "NotEnoughMoneyBack.png";
constexpr const char* kOk = "NotEnoughMoneyOK.png";

// Returns once the shelves are up, so a caller can tap a food at once. The player's level must
// already open the shop, or the shelves never come.
void enterShop(Game& game, const std::string& name) {
    game.open(Screen::FoodShop, Room::Kitchen);
    game.tap(name + "_Button.png");
    game.waitFor<FoodShelves>();
}

TEST(FoodShop, EveryShelfSellsItsFoodAtItsPrice) {
    struct Shop {
        const char* name;
        int foodIds[6];
        // These defaults suit the shops that take gold alone. The potions replace both rows, with
        // 0 in the currency that a potion does not cost.
        int gold[6] = {10, 20, 30, 40, 50, 60};
        int crystals[6] = {};
    };
    const Shop shops[] = {
        {"Sweet", {7, 6, 16, 17, 23, 15}},
        {"Organic", {3, 19, 4, 11, 24, 8}},
        {"FastFood", {5, 10, 12, 9, 20, 21}},
        {"Potions", {18, 13, 14, 22, 1, 2}, {100, 100, 100, 0, 0, 0}, {0, 0, 0, 2, 2, 3}},
    };
    // In the same order as foodIds: the left column from the top down, then the right one.
    const engine::Vec2 shelves[] = {{170, 756}, {167, 568}, {170, 388}, {598, 756}, {598, 572}, {598, 388}};

    Game game({.level = 20}, {.screen = harness::kPhoneScreen});
    for (const Shop& shop : shops) {
        enterShop(game, shop.name);
        for (int shelf = 0; shelf < 6; ++shelf) {
            SCOPED_TRACE(testing::Message() << shop.name << " shelf " << shelf);
            // Plates and amounts are reset before each tap, so the food lands on the first plate
            // and the sums start afresh. The third sweet leaves 1000 - 30 = 970 gold and 9
            // crystals.
            childData->plateFood = {};
            childData->money = 1000;
            childData->crystals = 9;
            game.tap(shelves[shelf]);
            game.step();
            EXPECT_THAT(childData->plateFood, ElementsAre(shop.foodIds[shelf], 0, 0));
            EXPECT_THAT(game.texts(), ElementsAre(std::to_string(1000 - shop.gold[shelf]),
                                                  std::to_string(9 - shop.crystals[shelf])));
        }
    }
}

TEST(FoodShop, FillsTheFirstEmptyPlateUntilNoneIsLeft) {
    Game game({.gold = 100});
    enterShop(game, "Sweet");
    childData->plateFood = {0, 3, 999};  // the kitchen shows nothing on a damaged plate
    game.tap("CandyCane_Button.png");
    EXPECT_THAT(childData->plateFood, ElementsAre(7, 3, 999));
    // The free plate is now the one with 999, which the cake replaces. The cane for 10 and the
    // cake for 20 bring 100 gold down to 70, and the refused jelly must leave it there.
    game.tap("Cake_Button.png");
    EXPECT_FALSE(game.shows(kBoard));

    game.tap("Jelly_Button.png");
    EXPECT_TRUE(game.showsText("Not enough space"));
    EXPECT_THAT(childData->plateFood, ElementsAre(7, 3, 6));
    EXPECT_EQ(childData->money, 70);

    game.tap(kOk);
    // Now the plates are full and the gold is short as well, and the board must name the gold.
    childData->money = 29;
    game.tap("Jelly_Button.png");
    EXPECT_TRUE(game.showsText("Not enough money"));
    EXPECT_FALSE(game.showsText("Not enough space"));
}

TEST(FoodShop, OneShortBuysNothingAndTheExactPriceIsEnough) {
    Game game({.gold = 99, .crystals = 2}, {.language = "ru"});
    enterShop(game, "Potions");
    childData->plateFood = {};
    // 99 gold is one short of a potion for 100, and 2 crystals are one short of the dearest at 3.
    // Two refusals in a row must not stack two boards.
    game.tap("MoodPotion_Button.png");
    game.tap("All100Potion_Button.png");
    EXPECT_TRUE(game.showsText("Недостаточно денег"));
    EXPECT_EQ(game.findAll(kBoard).size(), 1U);
    EXPECT_THAT(childData->plateFood, ElementsAre(0, 0, 0));

    game.tap(kOk);
    game.tap("SleepPotion_Button.png");
    EXPECT_FALSE(game.shows(kBoard));
    EXPECT_THAT(childData->plateFood, ElementsAre(22, 0, 0));
    EXPECT_EQ(childData->money, 99);
    EXPECT_EQ(childData->crystals, 0);
}

TEST(FoodShop, TwoShopsOpenWithTheLevel) {
    struct Case {
        int level;
        const char* button;
        const char* lock;
        bool opens;
    };
    Game game;
    // Each shop is tried one level below its limit and right on it. The level is set before the
    // hub opens, because the lock is part of what the hub shows.
    for (const auto& [level, button, lock, opens] : {
             Case{9, "Organic_Button.png", "lvl10.png", false},
             Case{10, "Organic_Button.png", "lvl10.png", true},
             Case{19, "FastFood_Button.png", "lvl20.png", false},
             Case{20, "FastFood_Button.png", "lvl20.png", true},
         }) {
        SCOPED_TRACE(level);
        childData->level = level;
        game.open(Screen::FoodShop, Room::Kitchen);
        EXPECT_EQ(game.shows(lock), !opens);
        game.tap(button);
        EXPECT_EQ(game.screen<FoodShelves>() != nullptr, opens);
    }
}

TEST(FoodShop, BackSavesAndLeadsThroughTheHubToTheKitchen) {
    Game game({.gold = 100}, {.screen = harness::kTabletScreen});
    enterShop(game, "Sweet");
    childData->plateFood = {};
    game.tap("IceCream_Button.png");

    game.tap("Back_Button.png");
    ASSERT_TRUE(game.screen<FoodShop>());
    // Read between the two presses of Back, so the save cannot wait for the return to the kitchen.
    // The ice cream has id 15 and costs 60, which leaves 40 of 100 gold.
    EXPECT_EQ(game.saved("MS1"), 40);
    EXPECT_EQ(game.saved("FD1"), 15);

    game.tap("Back_Button.png");
    EXPECT_EQ(childData->currentScene, SceneCode::Kitchen);
    EXPECT_TRUE(game.shows("Food/IceCream.png"));
}

}  // namespace
}  // namespace mivu
