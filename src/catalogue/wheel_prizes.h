#pragma once

#include <string>

#include "catalogue/foods.h"
#include "catalogue/price.h"

namespace mivu {

inline constexpr Price kSpinPrice = inCrystals(2);
inline constexpr int kVideoCrystals = 1;  // comes with the free spin

// A food, or else an amount of gold or crystals.
struct WheelPrize {
    const char* name;
    FoodId food = FoodId::None;
    Price treasure = {};
};

// In the order in which they pass the pointer as the wheel turns clockwise.
inline constexpr WheelPrize kWheelPrizes[] = {
    {"Burger", FoodId::Burger},       {"EnergyPotion", FoodId::SleepPotion},
    {"CandyCane", FoodId::CandyCane}, {.name = "Crystals", .treasure = inCrystals(4)},
    {"Tomato", FoodId::Tomato},       {"All100Potion", FoodId::All100Potion},
    {"SourCandy", FoodId::SourCandy}, {.name = "Jackpot", .treasure = inGold(5000)},
    {"PopCorn", FoodId::Popcorn},     {"All50Potion", FoodId::All50Potion},
    {"Apple", FoodId::Apple},         {.name = "Coins", .treasure = inGold(1000)},
};

inline constexpr int kFullTurn = 360;
inline constexpr int kSectorAngle = kFullTurn / static_cast<int>(std::size(kWheelPrizes));

// The prize under the pointer after a turn by 1 to 360 whole degrees.
constexpr const WheelPrize& wheelPrizeAt(int spinAngle) {
    return kWheelPrizes[(spinAngle - 1) / kSectorAngle];
}

// The asset name of one of the wheel's pictures, a prize's among them.
inline std::string wheelPicture(const std::string& name) {
    return "AdditionalGames/WheelOfFortune/" + name + ".png";
}

}  // namespace mivu
