#pragma once

#include <span>
#include <string>

#include "catalogue/price.h"

namespace mivu {

// The values are saved, on the plates and in the keys of the tasted foods.
enum class FoodId {
    None,  // an empty plate
    All50Potion,
    All100Potion,
    Apple,
    Banana,
    Burger,
    Cake,
    CandyCane,
    Carrot,
    Cola,
    FrenchFries,
    Grape,
    HotDog,
    HungerPotion,
    HygienePotion,
    IceCream,
    Jelly,
    Marmalade,
    MoodPotion,
    Orange,
    Popcorn,
    Sandwich,
    SleepPotion,
    SourCandy,
    Tomato,
};

inline constexpr int kFoodCount = 24;

enum class FoodShopId { Sweet, Organic, FastFood, Potions };

inline constexpr int kFoodsPerShop = 6;

// What eating a food adds to each need.
struct FoodEffect {
    int mood = 0;
    int hunger = 0;
    int hygiene = 0;
    int energy = 0;
};

struct Food {
    FoodId id;
    const char* name;  // also its drawing's id in art/parts/foods.svg
    FoodEffect effect;
    FoodShopId shop;
    int place;  // in its shop, from 0: down the left shelves, then down the right
    Price price;

    std::string picture() const;
    std::string buttonPicture() const;
};

// Every food, in the order of FoodId.
std::span<const Food> foods();

// Null for an empty plate, and for any other value that names no food.
const Food* findFood(FoodId id);
const Food* findFood(int id);

struct FoodShopInfo {
    FoodShopId id;
    const char* name;
    int lockLevel;  // the level at which it opens

    std::string buttonPicture() const;
    std::string lockPicture() const;
};

// Every shop, in the order of FoodShopId, which is the hub's from the top down.
std::span<const FoodShopInfo> foodShops();

}  // namespace mivu
