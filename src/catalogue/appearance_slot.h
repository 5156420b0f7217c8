#pragma once

#include <string>

#include "catalogue/enum_array.h"
#include "catalogue/short_list.h"

namespace mivu {

// The twelve parts of a child's look, in the order in which they are saved.
enum class AppearanceSlot {
    SkinColor,
    HeadAccessory,
    HairColor,
    Hair,
    Eyes,
    Outerwear,
    Accessory1,  // bracelets
    Accessory2,  // wings
    Underwear1,  // swim shorts
    Underwear2,  // vest
    Pants,
    Shoes,
};

inline constexpr auto kAppearanceSlots = enumValues<AppearanceSlot, 12>();

// The code worn in each slot. A damaged save can put any integer here.
using Outfit = EnumArray<AppearanceSlot, int, kAppearanceSlots.size()>;

// The code of an empty slot, where a slot may be empty.
constexpr int kNoItem = 0;

struct AppearanceSlotInfo {
    const char* name;          // as in the wardrobe's tab pictures
    ShortList<int, 14> order;  // the codes as the wardrobe offers them
};

const AppearanceSlotInfo& slotInfo(AppearanceSlot slot);

// The picture of the slot's tab in the wardrobe.
std::string tabPicture(AppearanceSlot slot);

}  // namespace mivu
