/*
 * Describes what can stand in each place of the rooms and what the paid choices cost. One table is
 * indexed by slot and gives the name, the room and the variants in the order they are offered; the
 * other lists the furnishings for sale and is searched by slot and variant. A variant that is
 * offered but has no row in the second table is free, and the starting variant is worked out from
 * that. Row positions double as flag indices, so the order of the second table matters beyond its
 * looks.
 */
#include "catalogue/furnishings.h"

namespace mivu {
namespace {

using enum InteriorSlot;

// clang-format off
constexpr EnumArray<InteriorSlot, InteriorSlotInfo, kInteriorSlots.size(), 1> kSlots{{{
    {"GardenGround",            Room::Garden,   {1, 2, 3, 4}},
    {"GardenUnused",            Room::Garden,   {}},
    {"GardenMat",               Room::Garden,   {1, 5, 2, 4, 3}},
    {"GardenBackgroundObject1", Room::Garden,   {0, 1, 2}},
    {"GardenBackgroundObject2", Room::Garden,   {0, 1}},
    {"GardenBackgroundObject3", Room::Garden,   {0, 1}},
    {"GardenBackgroundObject4", Room::Garden,   {0, 1}},
    {"GardenObject",            Room::Garden,   {0, 1, 2, 3, 4}},
    {"GardenToy",               Room::Garden,   {1, 5, 3, 4, 2}},
    {"KitchenWall",             Room::Kitchen,  {1, 3, 6, 4, 2, 5}},
    {"KitchenFloor",            Room::Kitchen,  {1, 2, 5, 6, 4, 3}},
    {"KitchenWindow",           Room::Kitchen,  {1, 3, 2, 4}},
    {"KitchenFurniture",        Room::Kitchen,  {1, 3, 2, 4}},
    {"KitchenFridge",           Room::Kitchen,  {1, 4, 2, 3}},
    {"KitchenMat",              Room::Kitchen,  {0, 1, 2, 3}},
    {"KitchenTable",            Room::Kitchen,  {1, 2, 3, 4}},
    {"BathroomWall",            Room::Bathroom, {1, 4, 3, 2}},
    {"BathroomFloor",           Room::Bathroom, {1, 4, 2, 3}},
    {"BathroomMat",             Room::Bathroom, {0, 1, 2, 3, 4, 5, 6}},
    {"BathroomWash",            Room::Bathroom, {1, 4, 3, 2}},
    {"BathroomBath",            Room::Bathroom, {1, 2, 3, 4}},
    {"BathroomLongChair",       Room::Bathroom, {0, 1}},
    {"BathroomShortChair",      Room::Bathroom, {0, 1}},
    {"BathroomSoapdish",        Room::Bathroom, {1, 2, 4, 3}},
    {"BathroomSoap",            Room::Bathroom, {1, 2, 4, 3}},
    {"BedroomWall",             Room::Bedroom,  {1, 3, 2, 6, 5, 4}},
    {"BedroomFloor",            Room::Bedroom,  {1, 4, 2, 3}},
    {"BedroomWindow",           Room::Bedroom,  {1, 4, 3, 2}},
    {"BedroomMat",              Room::Bedroom,  {0, 1, 4, 3, 2}},
    {"BedroomNightstand",       Room::Bedroom,  {0, 1}},
    {"BedroomLamp",             Room::Bedroom,  {1, 2, 3, 4}},
    {"BedroomBed",              Room::Bedroom,  {1, 3, 2, 4}},
}}};

// One row for each variant that has to be bought. GardenGround 1 is offered above but missing
// here, because it costs nothing. The rows do not follow the order of the slots: KitchenWindow
// comes before KitchenWall. Add to the table with care, since a row put in the middle shifts
// flagIndex for all rows after it, and kFurnishingCount must grow too. The numbers in the two key
// strings cannot be worked out from each other or from the position: they agree up to IO63 and
// IU63, then IO322 stands beside IU64, and from there IO64 goes with IU65.
constexpr Furnishing kFurnishings[] = {
    {GardenGround,            2, inGold(6999),   10,      "IO49",  "IU49"},
    {GardenGround,            3, inGold(8499),   20,      "IO50",  "IU50"},
    {GardenGround,            4, inGold(9999),   30,      "IO51",  "IU51"},
    {GardenMat,               2, inGold(2499),   10,      "IO52",  "IU52"},
    {GardenMat,               3, inGold(4499),   30,      "IO53",  "IU53"},
    {GardenMat,               4, inGold(3499),   20,      "IO54",  "IU54"},
    {GardenMat,               5, inGold(1499),   5,       "IO55",  "IU55"},
    {GardenToy,               2, inCrystals(9),  25,      "IO56",  "IU56"},
    {GardenToy,               3, inGold(999),    5,       "IO57",  "IU57"},
    {GardenToy,               4, inGold(1999),   15,      "IO58",  "IU58"},
    {GardenToy,               5, inGold(599),    kNoLock, "IO59",  "IU59"},
    {GardenObject,            2, inGold(999),    kNoLock, "IO60",  "IU60"},
    {GardenObject,            3, inGold(2999),   10,      "IO61",  "IU61"},
    {GardenObject,            4, inCrystals(15), 20,      "IO62",  "IU62"},
    {GardenBackgroundObject1, 1, inGold(999),    5,       "IO63",  "IU63"},
    {GardenBackgroundObject1, 2, inGold(1999),   15,      "IO322", "IU64"},
    {GardenBackgroundObject2, 1, inCrystals(12), 20,      "IO64",  "IU65"},
    {GardenBackgroundObject3, 1, inCrystals(19), 30,      "IO65",  "IU66"},
    {GardenBackgroundObject4, 1, inGold(4999),   25,      "IO66",  "IU67"},
    {KitchenWindow,           2, inGold(1499),   5,       "IO67",  "IU68"},
    {KitchenWindow,           3, inGold(999),    kNoLock, "IO68",  "IU69"},
    {KitchenWindow,           4, inGold(2499),   15,      "IO69",  "IU70"},
    {KitchenWall,             2, inGold(3999),   20,      "IO70",  "IU71"},
    {KitchenWall,             3, inGold(1499),   kNoLock, "IO71",  "IU72"},
    {KitchenWall,             4, inCrystals(9),  15,      "IO72",  "IU73"},
    {KitchenWall,             5, inGold(6999),   30,      "IO73",  "IU74"},
    {KitchenWall,             6, inGold(2499),   5,       "IO74",  "IU75"},
    {KitchenFridge,           2, inGold(4499),   20,      "IO75",  "IU76"},
    {KitchenFridge,           3, inGold(6499),   30,      "IO76",  "IU77"},
    {KitchenFridge,           4, inGold(2499),   10,      "IO77",  "IU78"},
    {KitchenFurniture,        2, inGold(4999),   20,      "IO78",  "IU79"},
    {KitchenFurniture,        3, inGold(6999),   30,      "IO79",  "IU80"},
    {KitchenFurniture,        4, inGold(2999),   10,      "IO80",  "IU81"},
    {KitchenMat,              1, inGold(599),    kNoLock, "IO81",  "IU82"},
    {KitchenMat,              2, inGold(1499),   5,       "IO82",  "IU83"},
    {KitchenMat,              3, inGold(1999),   15,      "IO83",  "IU84"},
    {KitchenFloor,            2, inGold(1499),   5,       "IO84",  "IU85"},
    {KitchenFloor,            3, inGold(3999),   30,      "IO85",  "IU86"},
    {KitchenFloor,            4, inGold(2999),   20,      "IO86",  "IU87"},
    {KitchenFloor,            5, inGold(1999),   10,      "IO87",  "IU88"},
    {KitchenFloor,            6, inCrystals(12), 15,      "IO88",  "IU89"},
    {KitchenTable,            2, inGold(1999),   10,      "IO89",  "IU90"},
    {KitchenTable,            3, inGold(2999),   20,      "IO90",  "IU91"},
    {KitchenTable,            4, inGold(3999),   30,      "IO91",  "IU92"},
    {BathroomWall,            2, inCrystals(15), 25,      "IO92",  "IU93"},
    {BathroomWall,            3, inGold(3499),   15,      "IO93",  "IU94"},
    {BathroomWall,            4, inGold(2499),   5,       "IO94",  "IU95"},
    {BathroomWash,            2, inGold(3999),   25,      "IO95",  "IU96"},
    {BathroomWash,            3, inCrystals(12), 15,      "IO96",  "IU97"},
    {BathroomWash,            4, inGold(1999),   5,       "IO97",  "IU98"},
    {BathroomBath,            2, inGold(2499),   10,      "IO98",  "IU99"},
    {BathroomBath,            3, inGold(3499),   20,      "IO99",  "IU100"},
    {BathroomBath,            4, inCrystals(17), 30,      "IO100", "IU101"},
    {BathroomShortChair,      1, inGold(999),    kNoLock, "IO101", "IU102"},
    {BathroomLongChair,       1, inGold(999),    kNoLock, "IO102", "IU103"},
    {BathroomMat,             2, inGold(999),    kNoLock, "IO103", "IU104"},
    {BathroomMat,             3, inGold(1499),   5,       "IO104", "IU105"},
    {BathroomMat,             4, inGold(1999),   10,      "IO105", "IU106"},
    {BathroomMat,             5, inCrystals(9),  15,      "IO106", "IU107"},
    {BathroomMat,             6, inGold(3499),   25,      "IO107", "IU108"},
    {BathroomFloor,           2, inGold(2499),   15,      "IO108", "IU109"},
    {BathroomFloor,           3, inGold(3499),   25,      "IO109", "IU110"},
    {BathroomFloor,           4, inGold(1499),   5,       "IO110", "IU111"},
    {BathroomSoapdish,        2, inGold(599),    kNoLock, "IO111", "IU112"},
    {BathroomSoapdish,        3, inGold(1499),   10,      "IO112", "IU113"},
    {BathroomSoapdish,        4, inGold(999),    5,       "IO113", "IU114"},
    {BathroomSoap,            2, inGold(599),    kNoLock, "IO114", "IU115"},
    {BathroomSoap,            3, inGold(1499),   10,      "IO115", "IU116"},
    {BathroomSoap,            4, inGold(999),    5,       "IO116", "IU117"},
    {BedroomWindow,           2, inGold(2499),   20,      "IO117", "IU118"},
    {BedroomWindow,           3, inGold(1999),   15,      "IO118", "IU119"},
    {BedroomWindow,           4, inGold(1499),   5,       "IO119", "IU120"},
    {BedroomWall,             2, inGold(1499),   10,      "IO120", "IU121"},
    {BedroomWall,             3, inGold(999),    kNoLock, "IO121", "IU122"},
    {BedroomWall,             4, inGold(5499),   25,      "IO122", "IU123"},
    {BedroomWall,             5, inCrystals(9),  20,      "IO123", "IU124"},
    {BedroomWall,             6, inGold(1999),   15,      "IO124", "IU125"},
    {BedroomLamp,             2, inGold(1999),   5,       "IO125", "IU126"},
    {BedroomLamp,             3, inGold(2499),   10,      "IO126", "IU127"},
    {BedroomLamp,             4, inGold(3999),   25,      "IO127", "IU128"},
    {BedroomBed,              2, inGold(4499),   20,      "IO128", "IU129"},
    {BedroomBed,              3, inGold(2499),   10,      "IO129", "IU130"},
    {BedroomBed,              4, inCrystals(19), 30,      "IO130", "IU131"},
    {BedroomNightstand,       1, inCrystals(7),  kNoLock, "IO131", "IU132"},
    {BedroomMat,              1, inGold(999),    kNoLock, "IO132", "IU133"},
    {BedroomMat,              2, inCrystals(15), 30,      "IO133", "IU134"},
    {BedroomMat,              3, inGold(1999),   15,      "IO134", "IU135"},
    {BedroomMat,              4, inGold(1499),   5,       "IO135", "IU136"},
    {BedroomFloor,            2, inGold(2999),   20,      "IO136", "IU137"},
    {BedroomFloor,            3, inGold(4999),   30,      "IO137", "IU138"},
    {BedroomFloor,            4, inGold(1999),   10,      "IO138", "IU139"},
};
// clang-format on
static_assert(std::size(kFurnishings) == kFurnishingCount);

}  // namespace

const InteriorSlotInfo& slotInfo(InteriorSlot slot) {
    // The table starts at the enum value 1, so the slot with value 1 reads row 0. The index is not
    // checked, and a number from elsewhere must be known to be a real slot before it is cast and
    // passed in. The reference stays valid for the whole run.
    return kSlots[slot];
}

std::string buttonPicture(InteriorSlot slot) {
    // The slot's name is part of a file name here, so renaming a slot in the table means renaming
    // its picture: GardenMat gives UI/Interior/GardenMat_Button.png. The first piece has to be a
    // std::string, since two plain character pointers cannot be added.
    return std::string("UI/Interior/") + slotInfo(slot).name + "_Button.png";
}

int startingVariant(InteriorSlot slot) {
    // If variant 1 has to be bought, the slot starts at 0; otherwise it starts with variant 1,
    // which is free. KitchenMat 1 has a row, so that slot starts at 0, while KitchenWall 1 has
    // none and the slot starts at 1. BathroomMat also offers 0 but still starts at 1, because its
    // first mat is free. Giving variant 1 a price therefore changes the start to 0, so such a slot
    // must list 0 among its variants.
    return findFurnishing(slot, 1) ? 0 : 1;
}

std::span<const Furnishing> furnishings() {
    // A view of the table itself, not a copy, so its elements can be handed to flagIndex.
    return kFurnishings;
}

int flagIndex(const Furnishing& furnishing) {
    // Subtracts the address of the first row, which only has a meaning for a reference into this
    // table; a copied Furnishing would give a senseless index. GardenGround 2 is 0, GardenMat 2 is
    // 3, and the last row is kFurnishingCount - 1.
    return static_cast<int>(&furnishing - kFurnishings);
}

const Furnishing* findFurnishing(InteriorSlot slot, int variant) {
    for (const Furnishing& furnishing : kFurnishings) {
        // Both parts are needed, because variant numbers start afresh in each slot: 2 alone would
        // fit GardenGround, GardenMat and many more. No pair occurs twice, so the first match is
        // the only one.
        if (furnishing.slot == slot && furnishing.variant == variant) return &furnishing;
    }
    // Reached for free variants, for 0, which has no row in any slot, and for numbers that do not
    // exist. Callers must test for null before they read a price or a lock level, and must not
    // take null as proof that the variant is real.
    return nullptr;
}

std::string pricePicture(const Furnishing& furnishing) {
    // Passes a price and not a furnishing, so this reaches the overload for bare prices instead of
    // calling itself. No set suffix is given, unlike for the hoody and the overalls.
    return pricePicture(furnishing.price);
}

std::string lockPicture(const Furnishing& furnishing) {
    // The level goes on as it is, kNoLock included; whether a lock should be shown at all is not
    // decided here.
    return lockPicture(furnishing.lockLevel);
}

}  // namespace mivu
