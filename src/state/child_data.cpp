/*
 * Holds the one game state and the rules for starting a game, earning and spending. Gains are
 * clamped in saturatingSum, while pay checks the balance through canAfford before it subtracts.
 * The object is never moved or freed, because the childData pointer and the key table's field
 * pointers refer to it for the whole run.
 */
#include "state/child_data.h"

#include <algorithm>

#include "catalogue/foods.h"

namespace mivu {
namespace {

constexpr int kStartingGold = 500;
constexpr int kStartingCrystals = 2;

// The sum is made in 64 bits, so it cannot overflow before the clamp: 1,999,900 plus 500 gives
// 2,000,000.
int saturatingSum(std::int64_t balance, int amount) {
    return static_cast<int>(std::clamp<std::int64_t>(balance + amount, -kMaxAmount, kMaxAmount));
}

}  // namespace

ChildData* ChildData::getInstance() {
    static ChildData* const SInstance = new ChildData;
    return SInstance;
}

void ChildData::reset() {
    *this = ChildData();
}

void ChildData::CreateChild() {
    currentScene = SceneCode::Garden;
    sleepState = SleepState::Awake;
    childCreated = true;

    money = kStartingGold;
    crystals = kStartingCrystals;
    level = 1;
    experience = 0;
    mood = hunger = hygiene = energy = kFullNeed;

    bodyPose = ChildPose::Base;
    eyesExpression = EyeState::Base;
    faceExpression = FaceExpression::BaseFace;
    using enum AppearanceSlot;
    for (AppearanceSlot slot : {HeadAccessory, Accessory1, Accessory2, Shoes}) appearance[slot] = kNoItem;

    for (InteriorSlot slot : kInteriorSlots) interior[slot] = startingVariant(slot);
    // Empty braces mean zeros here, so the plates are cleared rather than given back their default
    // 1, 2 and 3.
    plateFood = {};
    wardrobeOwned = {};
    interiorOwned = {};
}

// Any value but Second, None included, gives the first child's fields.
ChildView ChildData::child(Child which) {
    if (which == Child::Second) {
        return {secondName,         secondGender,   secondAppearance,     secondPreviousAppearance,
                secondClothesColor, secondBodyPose, secondEyesExpression, secondFaceExpression};
    }
    return {name,         gender,   appearance,     previousAppearance,
            clothesColor, bodyPose, eyesExpression, faceExpression};
}

std::span<const Child> ChildData::children() const {
    static constexpr Child kBoth[] = {Child::First, Child::Second};
    return std::span(kBoth).first(secondChildCreated ? 2 : 1);
}

void ChildData::addGold(int amount) {
    money = saturatingSum(money, amount);
}

void ChildData::addCrystals(int amount) {
    crystals = saturatingSum(crystals, amount);
}

void ChildData::addExperience(int amount) {
    experience = std::max(0, saturatingSum(experience, amount));
}

bool ChildData::canAfford(Price price) const {
    return (price.currency == Currency::Gold ? money : crystals) >= price.amount;
}

bool ChildData::pay(Price price) {
    if (!canAfford(price)) return false;
    (price.currency == Currency::Gold ? money : crystals) -= price.amount;
    return true;
}

// A plate whose code findFood does not know counts as empty, so a damaged save cannot block it.
int* ChildData::emptyPlate() {
    const auto plate = std::ranges::find_if(plateFood, [](int food) { return !findFood(food); });
    return plate == plateFood.end() ? nullptr : &*plate;
}

}  // namespace mivu
