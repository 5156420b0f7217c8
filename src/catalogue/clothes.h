#pragma once

#include <span>
#include <string>

#include "catalogue/appearance_slot.h"
#include "catalogue/price.h"

namespace mivu {

// A skin tone, hair style, eye colour or garment that has to be bought. Every code without a row is free.
struct WardrobeItem {
    AppearanceSlot slot;
    int code;
    Price price;
    int lockLevel;
    const char* ownedKey;
    const char* unlockedKey;

    // A retired item is sold no more; its row only keeps its flags in the saved game.
    constexpr bool isRetired() const { return price.amount == 0; }
};

constexpr int kWardrobeItemCount = 56;
constexpr int kPaidSkinColorCount = 6;

// Every row, retired ones included, in the order of their flags: the skin tones come first.
std::span<const WardrobeItem> wardrobeItems();

// The item's place among the rows.
int flagIndex(const WardrobeItem& item);

// What is sold under a code; null for a free, retired or unknown one.
const WardrobeItem* findWardrobeItem(AppearanceSlot slot, int code);

// The hoody and the overalls are sold as one set. This is the other piece, or null for any other item.
const WardrobeItem* otherPieceOfSet(const WardrobeItem& item);

std::string pricePicture(const WardrobeItem& item);
std::string lockPicture(const WardrobeItem& item);

}  // namespace mivu
