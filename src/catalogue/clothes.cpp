/*
 * Holds the price list of everything a child can buy to wear or change about its looks, and
 * answers lookups in it. Callers get pointers or references into the one constant table, and a
 * row's address then serves as its identity: both the flag index and the check for the hoody
 * depend on it. The picture functions add a suffix for the set before handing over to the
 * overloads for a bare price or level.
 */
#include "catalogue/clothes.h"

#include "catalogue/garments.h"

namespace mivu {
namespace {

using enum AppearanceSlot;

// An empty price has the amount 0, which is what isRetired tests. A row for sale must therefore
// never cost 0, or the lookup would pass over it.
constexpr Price kRetired{};

// clang-format off
constexpr WardrobeItem kItems[] = {
    {SkinColor,     5,  inGold(749),    5,       "IO01",  "IU01"},
    {SkinColor,     6,  inGold(1499),   10,      "IO02",  "IU02"},
    {SkinColor,     7,  inGold(1999),   15,      "IO03",  "IU03"},
    {SkinColor,     8,  inGold(2499),   20,      "IO04",  "IU04"},
    {SkinColor,     9,  inGold(2999),   25,      "IO05",  "IU05"},
    {SkinColor,     10, inCrystals(17), 30,      "IO06",  "IU06"},
    {Eyes,          3,  inGold(599),    kNoLock, "IO1",   "IU1"},    // Green
    {Eyes,          4,  inGold(749),    5,       "IO2",   "IU2"},    // Turquoise
    {Eyes,          5,  inGold(1499),   10,      "IO3",   "IU3"},    // Golden
    {Eyes,          6,  inGold(1999),   15,      "IO4",   "IU4"},    // Purple
    {Eyes,          7,  inGold(2999),   30,      "IO5",   "IU5"},    // Red
    {HairColor,     5,  inGold(499),    kNoLock, "IO6",   "IU6"},    // Turquoise
    {HairColor,     6,  inGold(749),    5,       "IO7",   "IU7"},    // Blue
    {HairColor,     7,  inGold(1499),   10,      "IO8",   "IU8"},    // Green
    {HairColor,     8,  inGold(1999),   15,      "IO9",   "IU9"},    // Pink
    {HairColor,     9,  inGold(2499),   20,      "IO10",  "IU10"},   // Orange
    {HairColor,     10, inGold(2999),   25,      "IO11",  "IU11"},   // Red
    {Hair,          4,  inGold(749),    kNoLock, "IO12",  "IU12"},
    {Hair,          5,  inGold(1499),   5,       "IO13",  "IU13"},
    {Hair,          6,  inGold(1999),   15,      "IO14",  "IU14"},
    {Hair,          7,  inGold(2499),   25,      "IO15",  "IU15"},
    {Hair,          11, inGold(749),    kNoLock, "IO16",  "IU16"},
    {Hair,          12, inGold(1499),   5,       "IO17",  "IU17"},
    {Hair,          13, inGold(1999),   15,      "IO18",  "IU18"},
    {Hair,          14, inGold(2499),   25,      "IO19",  "IU19"},
    {Outerwear,     3,  inGold(4499),   20,      "IO20",  "IU20"},   // ModernShirt1
    {Outerwear,     4,  inGold(4499),   20,      "IO21",  "IU21"},   // ModernShirt2
    {Outerwear,     5,  inCrystals(12), 10,      "IO22",  "IU22"},   // SchoolShirt
    {Outerwear,     6,  inCrystals(27), 25,      "IO23",  "IU23"},   // Hoody
    {Outerwear,     7,  inGold(1999),   kNoLock, "IO24",  "IU24"},   // PajamaShirt1
    {Outerwear,     8,  inGold(1999),   kNoLock, "IO25",  "IU25"},   // PajamaShirt2
    {Outerwear,     9,  inCrystals(19), 30,      "IO26",  "IU26"},   // NekoHoody
    {Pants,         2,  inGold(3499),   20,      "IO27",  "IU27"},   // ModernShorts1
    {Pants,         3,  inGold(3499),   20,      "IO28",  "IU28"},   // ModernShorts2
    {Pants,         4,  inCrystals(9),  10,      "IO29",  "IU29"},   // SchoolSkirt
    {Pants,         5,  inCrystals(27), 25,      "IO30",  "IU30"},   // Overalls
    {Pants,         6,  inGold(1499),   kNoLock, "IO31",  "IU31"},   // PajamaPants1
    {Pants,         7,  inGold(1499),   kNoLock, "IO32",  "IU32"},   // PajamaPants2
    {HeadAccessory, 1,  inGold(4999),   20,      "IO33",  "IU33"},   // Headphones_1
    {HeadAccessory, 2,  inGold(4999),   20,      "IO34",  "IU34"},   // Headphones_2
    {HeadAccessory, 3,  inGold(3999),   5,       "IO35",  "IU35"},   // NekoEars
    {HeadAccessory, 4,  kRetired,       kNoLock, "IO36",  "IU36"},   // once the black cat ears
    {HeadAccessory, 5,  kRetired,       kNoLock, "IO37",  "IU37"},   // once the red cat ears
    {HeadAccessory, 6,  inCrystals(15), 30,      "IO38",  "IU38"},   // WitchHat
    {HeadAccessory, 7,  inGold(3999),   10,      "IO310", "IU140"},  // DogEars
    {HeadAccessory, 8,  inGold(4499),   15,      "IO311", "IU141"},  // DeerEars
    {Accessory1,    1,  inGold(2999),   20,      "IO39",  "IU39"},   // ModernBracelets1
    {Accessory1,    2,  inGold(2999),   20,      "IO40",  "IU40"},   // ModernBracelets2
    {Accessory2,    1,  inCrystals(12), 25,      "IO41",  "IU41"},   // Wings1
    {Accessory2,    2,  inCrystals(12), 25,      "IO42",  "IU42"},   // Wings2
    {Shoes,         1,  inGold(2499),   20,      "IO43",  "IU43"},   // ModernShoes1
    {Shoes,         2,  inGold(2499),   20,      "IO44",  "IU44"},   // ModernShoes2
    {Shoes,         3,  inCrystals(5),  10,      "IO45",  "IU45"},   // SchoolShoes
    {Shoes,         4,  inGold(999),    kNoLock, "IO46",  "IU46"},   // PajamaShoes1
    {Shoes,         5,  inGold(999),    kNoLock, "IO47",  "IU47"},   // PajamaShoes2
    {Shoes,         6,  inCrystals(7),  30,      "IO48",  "IU48"},   // NekoShoes
};
// clang-format on
static_assert(std::size(kItems) == kWardrobeItemCount);
// Guards the border between the skin tones and the rest: row 5 is skin tone 10 and row 6 is the
// first eye colour. It looks at these two rows only, so a stray row further up would go unnoticed.
static_assert(kItems[kPaidSkinColorCount - 1].slot == SkinColor &&
              kItems[kPaidSkinColorCount].slot != SkinColor);

// The price pictures of both pieces carry this suffix, but among the lock pictures only the
// hoody's does.
constexpr const char* kSetSuffix = "_2in1";

// Null when the garment has no row that is for sale.
const WardrobeItem* itemOf(Garment garment) {
    return findWardrobeItem(garmentInfo(garment).slot, garmentInfo(garment).code);
}

}  // namespace

std::span<const WardrobeItem> wardrobeItems() {
    return kItems;
}

int flagIndex(const WardrobeItem& item) {
    // The distance from the first row, so the item must be a reference into the table and not a
    // copy. Eyes 3 follows the six skin tones and gets 6. Moving or inserting a row changes the
    // index of the rows behind it.
    return static_cast<int>(&item - kItems);
}

const WardrobeItem* findWardrobeItem(AppearanceSlot slot, int code) {
    for (const WardrobeItem& item : kItems) {
        // Retired rows are skipped here but not in wardrobeItems. HeadAccessory 4 thus gives null,
        // just as the free Hair 1 does, and null alone does not tell a caller which case it met.
        if (item.slot == slot && item.code == code && !item.isRetired()) return &item;
    }
    return nullptr;
}

const WardrobeItem* otherPieceOfSet(const WardrobeItem& item) {
    const std::optional<Garment> garment = findGarment(item.slot, item.code);
    // An empty optional equals no garment, so an item that is not a garment falls through to null
    // without a check of its own.
    if (garment == Garment::Hoody) return itemOf(Garment::Overalls);
    if (garment == Garment::Overalls) return itemOf(Garment::Hoody);
    return nullptr;
}

std::string pricePicture(const WardrobeItem& item) {
    return pricePicture(item.price, otherPieceOfSet(item) ? kSetSuffix : "");
}

std::string lockPicture(const WardrobeItem& item) {
    // Compares addresses, not contents: a copy of the hoody's row would lose the suffix. The
    // overalls get the plain lock picture, although they open at the same level 25.
    return lockPicture(item.lockLevel, &item == itemOf(Garment::Hoody) ? kSetSuffix : "");
}

}  // namespace mivu
