/*
 * Looks up a slot's name and its offered codes in one constant table, and builds the tab picture's
 * path from that name.
 */
#include "catalogue/appearance_slot.h"

namespace mivu {
namespace {

// Rows are matched to slots by position alone. HeadAccessory leaves out 4 and 5, the retired ears,
// so the wardrobe does not offer them.
constexpr EnumArray<AppearanceSlot, AppearanceSlotInfo, kAppearanceSlots.size()> kSlots{{{
    {"SkinColor", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {"HeadAccessory", {0, 3, 7, 8, 1, 2, 6}},
    {"HairColor", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {"Hair", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    {"Eyes", {1, 2, 3, 4, 5, 6, 7}},
    {"Outerwear", {0, 1, 2, 7, 8, 5, 3, 4, 6, 9}},
    {"Accessory1", {0, 1, 2}},
    {"Accessory2", {0, 1, 2}},
    {"Underwear1", {1, 2}},
    {"Underwear2", {0, 1}},
    {"Pants", {0, 1, 6, 7, 4, 2, 3, 5}},
    {"Shoes", {0, 4, 5, 3, 1, 2, 6}},
}}};

}  // namespace

const AppearanceSlotInfo& slotInfo(AppearanceSlot slot) {
    return kSlots[slot];
}

std::string tabPicture(AppearanceSlot slot) {
    return std::string("UI/Wardrobe/") + slotInfo(slot).name + "_Button.png";
}

}  // namespace mivu
