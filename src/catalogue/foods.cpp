/*
 * Keeps the foods and their shops in two constant tables and builds their picture paths. A food's
 * id doubles as its position, which lets findFood index the table directly instead of searching
 * it. Effects name only the needs they change, and the others stay 0: an Apple adds 10 to hunger
 * and nothing else.
 */
#include "catalogue/foods.h"

#include <algorithm>

namespace mivu {
namespace {

using enum FoodId;
using enum FoodShopId;

// clang-format off
constexpr Food kFoods[kFoodCount] = {
    {All50Potion,   "All50Potion",   {50, 50, 50, 50},     Potions,  4, inCrystals(2)},
    {All100Potion,  "All100Potion",  {100, 100, 100, 100}, Potions,  5, inCrystals(3)},
    {Apple,         "Apple",         {.hunger = 10},       Organic,  0, inGold(10)},
    {Banana,        "Banana",        {.hunger = 30},       Organic,  2, inGold(30)},
    {Burger,        "Burger",        {.hunger = 10},       FastFood, 0, inGold(10)},
    {Cake,          "Cake",          {.hunger = 20},       Sweet,    1, inGold(20)},
    {CandyCane,     "CandyCane",     {.hunger = 10},       Sweet,    0, inGold(10)},
    {Carrot,        "Carrot",        {.hunger = 60},       Organic,  5, inGold(60)},
    {Cola,          "Cola",          {.hunger = 40},       FastFood, 3, inGold(40)},
    {FrenchFries,   "FrenchFries",   {.hunger = 20},       FastFood, 1, inGold(20)},
    {Grape,         "Grape",         {.hunger = 40},       Organic,  3, inGold(40)},
    {HotDog,        "HotDog",        {.hunger = 30},       FastFood, 2, inGold(30)},
    {HungerPotion,  "HungerPotion",  {.hunger = 100},      Potions,  1, inGold(100)},
    {HygienePotion, "HygienePotion", {.hygiene = 100},     Potions,  2, inGold(100)},
    {IceCream,      "IceCream",      {.hunger = 60},       Sweet,    5, inGold(60)},
    {Jelly,         "Jelly",         {.hunger = 30},       Sweet,    2, inGold(30)},
    {Marmalade,     "Marmalade",     {.hunger = 40},       Sweet,    3, inGold(40)},
    {MoodPotion,    "MoodPotion",    {.mood = 100},        Potions,  0, inGold(100)},
    {Orange,        "Orange",        {.hunger = 20},       Organic,  1, inGold(20)},
    {Popcorn,       "Popcorn",       {.hunger = 50},       FastFood, 4, inGold(50)},
    {Sandwich,      "Sandwich",      {.hunger = 60},       FastFood, 5, inGold(60)},
    {SleepPotion,   "SleepPotion",   {.energy = 100},      Potions,  3, inCrystals(2)},
    {SourCandy,     "SourCandy",     {.hunger = 50},       Sweet,    4, inGold(50)},
    {Tomato,        "Tomato",        {.hunger = 50},       Organic,  4, inGold(50)},
};
// clang-format on

static_assert(std::ranges::all_of(kFoods,
                                  [](const Food& food) {
                                      // Compares addresses, so it proves each row's position and
                                      // not merely that the ids ascend. Apple has id 3 and must be
                                      // row 2. Without this, findFood could return the wrong food
                                      // for a saved id.
                                      return &food == &kFoods[static_cast<int>(food.id) - 1];
                                  }),
              "the rows follow the order of FoodId");

// No assertion checks this order, so a new shop has to be placed by hand where FoodShopId puts it.
constexpr FoodShopInfo kShops[] = {
    {Sweet, "Sweet", kNoLock},
    {Organic, "Organic", 10},
    {FastFood, "FastFood", 20},
    {Potions, "Potions", kNoLock},
};

std::string shopPicture(const std::string& name) {
    return "UI/FoodShopScene/" + name + ".png";
}

}  // namespace

std::string Food::picture() const {
    return std::string("Environment/Kitchen/Food/") + name + ".png";
}

// Popcorn gives UI/FoodShopScene/PopCorn_Button.png, while its kitchen picture keeps the spelling
// Popcorn.
std::string Food::buttonPicture() const {
    // One button's file is spelt unlike its food.
    return shopPicture(std::string(id == Popcorn ? "PopCorn" : name) + "_Button");
}

std::span<const Food> foods() {
    return kFoods;
}

const Food* findFood(FoodId id) {
    // The cast selects the int overload, so both versions share one range check.
    return findFood(static_cast<int>(id));
}

const Food* findFood(int id) {
    // Id 0 is the empty plate and has no row. Ids 1 to 24 map to rows 0 to 23, and anything else,
    // negative numbers included, gives null before the table is touched.
    return id >= 1 && id <= kFoodCount ? &kFoods[id - 1] : nullptr;
}

std::string FoodShopInfo::buttonPicture() const {
    return shopPicture(std::string(name) + "_Button");
}

std::string FoodShopInfo::lockPicture() const {
    // Named after the level and not the shop: Organic gives lvl10.png. A new opening level needs a
    // picture of its own.
    return shopPicture("lvl" + std::to_string(lockLevel));
}

std::span<const FoodShopInfo> foodShops() {
    return kShops;
}

}  // namespace mivu
