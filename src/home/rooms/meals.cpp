/*
 * Applies a meal to the shared needs and records tasted foods both in childData and in the
 * settings. eat relies on the flags that loadTastedFoods reads, so loading comes first.
 */
#include "home/rooms/meals.h"

#include <algorithm>

#include "catalogue/rewards.h"
#include "engine/services.h"
#include "state/child_data.h"

namespace mivu {
namespace {

constexpr int kMealExperience = 20;

// Unlike the keys of ChildData, these are stored without a factor.
constexpr const char* kBonusKey = "TFP";

std::string tastedKey(const Food& food) {
    return "TF" + std::to_string(static_cast<int>(food.id));
}

bool& isTasted(const Food& food) {
    // Ids count from 1 and the array from 0: the food with id 1 has flag 0, but the key TF1.
    return childData->foodTried[static_cast<int>(food.id) - 1];
}

void setAndStore(bool& flag, std::string_view key) {
    flag = true;
    engine::settings().setInt(key, 1);
    engine::settings().flush();
}

}  // namespace

void loadTastedFoods() {
    childData->foodBonusPaid = engine::settings().getInt(kBonusKey) != 0;
    for (const Food& food : foods()) isTasted(food) = engine::settings().getInt(tastedKey(food)) != 0;
}

void eat(const Food& food) {
    childData->mood += food.effect.mood;
    childData->hunger += food.effect.hunger;
    childData->hygiene += food.effect.hygiene;
    childData->energy += food.effect.energy;
    childData->addExperience(kMealExperience);
    setAndStore(isTasted(food), tastedKey(food));

    // The food just eaten is already marked, so the last new one completes the set at once. The
    // stored flag keeps the bonus from being paid twice.
    if (childData->foodBonusPaid || !std::ranges::all_of(foods(), isTasted)) return;
    childData->addGold(kEveryFoodReward.gold);
    childData->addCrystals(kEveryFoodReward.crystals);
    setAndStore(childData->foodBonusPaid, kBonusKey);
}

}  // namespace mivu
