/*
 * Answers what is owned or open from the flags and the level in childData, and sets those flags
 * when something is paid for. The buy and liftLock calls charge first and touch a flag only after
 * the payment succeeded. They do not ask whether the item is already owned or open, so the caller
 * has to settle that with unownedItem and isAvailable beforehand.
 */
#include "state/purchases.h"

#include <algorithm>

#include "state/child_data.h"

namespace mivu {
namespace {

bool payAndSet(Price price, bool& flag) {
    if (!childData->pay(price)) return false;
    flag = true;
    return true;
}

// One price covers the set: the other piece, if there is one, gets its flag without a second
// charge.
bool payAndSetPieces(Price price, const WardrobeItem& item, bool& (*flagOf)(const WardrobeItem&)) {
    if (!payAndSet(price, flagOf(item))) return false;
    if (const WardrobeItem* other = otherPieceOfSet(item)) flagOf(*other) = true;
    return true;
}

bool levelOpens(int lockLevel) {
    return lockLevel == kNoLock || childData->level >= lockLevel;
}

// The garment's colour flags lie side by side from variant 1 on, so variant 3 is element 2.
// Writing to the span changes childData. colorFlag must give a value for variant 1 here.
std::span<bool> colorFlags(Garment garment) {
    return std::span(childData->colorOwned)
        .subspan(*colorFlag(garment, 1), garmentInfo(garment).colors.size());
}

}  // namespace

// One index runs across two arrays: index kPaidSkinColorCount is wardrobeOwned[0]. The unlocked
// flags take the same index unsplit.
bool& ownedFlag(const WardrobeItem& item) {
    const int index = flagIndex(item);
    return index < kPaidSkinColorCount ? childData->skinColorOwned[index]
                                       : childData->wardrobeOwned[index - kPaidSkinColorCount];
}

bool& unlockedFlag(const WardrobeItem& item) {
    return childData->wardrobeUnlocked[flagIndex(item)];
}

bool& ownedFlag(const Furnishing& furnishing) {
    return childData->interiorOwned[flagIndex(furnishing)];
}

bool& unlockedFlag(const Furnishing& furnishing) {
    return childData->interiorUnlocked[flagIndex(furnishing)];
}

const WardrobeItem* unownedItem(AppearanceSlot slot, int code) {
    const WardrobeItem* item = findWardrobeItem(slot, code);
    return item && !ownedFlag(*item) ? item : nullptr;
}

const Furnishing* unownedFurnishing(InteriorSlot slot, int variant) {
    const Furnishing* furnishing = findFurnishing(slot, variant);
    return furnishing && !ownedFlag(*furnishing) ? furnishing : nullptr;
}

bool isAvailable(const WardrobeItem& item) {
    const WardrobeItem* other = otherPieceOfSet(item);
    return levelOpens(item.lockLevel) || unlockedFlag(item) || (other && unlockedFlag(*other));
}

bool isAvailable(const Furnishing& furnishing) {
    return levelOpens(furnishing.lockLevel) || unlockedFlag(furnishing);
}

bool buy(const WardrobeItem& item) {
    return payAndSetPieces(item.price, item, ownedFlag);
}

bool liftLock(const WardrobeItem& item) {
    return payAndSetPieces(levelLockPrice(item.lockLevel), item, unlockedFlag);
}

bool buy(const Furnishing& furnishing) {
    return payAndSet(furnishing.price, ownedFlag(furnishing));
}

bool liftLock(const Furnishing& furnishing) {
    return payAndSet(levelLockPrice(furnishing.lockLevel), unlockedFlag(furnishing));
}

bool ownsGarment(Garment garment) {
    return !unownedItem(garmentInfo(garment).slot, garmentInfo(garment).code);
}

bool isUnownedColor(Garment garment, int variant) {
    const std::optional<int> flag = colorFlag(garment, variant);
    return flag && !childData->colorOwned[*flag];
}

int missingColorCount(Garment garment) {
    return static_cast<int>(std::ranges::count(colorFlags(garment), false));
}

void grantAllColors(Garment garment) {
    std::ranges::fill(colorFlags(garment), true);
}

// The ownership test comes first, so a variant without a flag is neither charged nor used as an
// index.
bool buyColor(Garment garment, int variant) {
    return isUnownedColor(garment, variant) && payAndSet(colorPrice, colorFlags(garment)[variant - 1]);
}

// The count is taken before paying because the price depends on it; too few missing colours end
// the call without a charge.
bool buyAllColors(Garment garment) {
    const int missing = missingColorCount(garment);
    if (missing < kFewestColorsInBundle || !childData->pay(colorBundlePrice(missing))) return false;
    grantAllColors(garment);
    return true;
}

}  // namespace mivu
