#pragma once

#include "catalogue/clothes.h"
#include "catalogue/furnishings.h"
#include "catalogue/garments.h"

// What the player owns and may buy. The operations that charge say whether the balance covered the price;
// if it did not, they change nothing. None of them saves.
namespace mivu {

// The item's flags in ChildData.
bool& ownedFlag(const WardrobeItem& item);
bool& unlockedFlag(const WardrobeItem& item);
bool& ownedFlag(const Furnishing& furnishing);
bool& unlockedFlag(const Furnishing& furnishing);

// What is still for sale under a code or variant; null when that is free, owned or unknown.
const WardrobeItem* unownedItem(AppearanceSlot slot, int code);
const Furnishing* unownedFurnishing(InteriorSlot slot, int variant);

// The level has reached the item's lock, or the lock was lifted.
bool isAvailable(const WardrobeItem& item);
bool isAvailable(const Furnishing& furnishing);

// Either piece of the two-piece set brings the other with it.
[[nodiscard]] bool buy(const WardrobeItem& item);
[[nodiscard]] bool liftLock(const WardrobeItem& item);
[[nodiscard]] bool buy(const Furnishing& furnishing);
[[nodiscard]] bool liftLock(const Furnishing& furnishing);

// The garment is free or has been bought.
bool ownsGarment(Garment garment);

// The variant is a colour on sale that has not been bought.
bool isUnownedColor(Garment garment, int variant);
int missingColorCount(Garment garment);

void grantAllColors(Garment garment);
[[nodiscard]] bool buyColor(Garment garment, int variant);
[[nodiscard]] bool buyAllColors(Garment garment);

}  // namespace mivu
