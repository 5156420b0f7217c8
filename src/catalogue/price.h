#pragma once

#include <string>

namespace mivu {

enum class Currency { Gold, Crystals };

struct Price {
    int amount = 0;
    Currency currency = Currency::Gold;

    constexpr bool operator==(const Price&) const = default;
};

constexpr Price inGold(int amount) {
    return {amount, Currency::Gold};
}

constexpr Price inCrystals(int amount) {
    return {amount, Currency::Crystals};
}

// What a new name or another gender costs on the profile screen.
constexpr Price kProfileChangePrice = inCrystals(1);

// The lock level of an item that can be bought from the start.
constexpr int kNoLock = 0;

// What it costs to lift a level lock early.
constexpr Price levelLockPrice(int lockLevel) {
    return inCrystals(lockLevel / 5 + 1);
}

// The shops' buttons: "UI/ShopUI/g499.png", "UI/ShopUI/c12.png", "UI/ShopUI/lvl5.png".
// A `suffix` goes before the extension.
std::string pricePicture(Price price, const std::string& suffix = "");
std::string lockPicture(int lockLevel, const std::string& suffix = "");

}  // namespace mivu
