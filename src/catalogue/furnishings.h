#pragma once

#include <span>

#include "catalogue/enum_array.h"
#include "catalogue/price.h"
#include "catalogue/short_list.h"

namespace mivu {

enum class Room { Garden = 1, Kitchen, Bathroom, Bedroom };

inline constexpr auto kRooms = enumValues<Room, 4, 1>();

// A place in a room that holds one of several furnishings. Slot k is saved under "I" and k.
enum class InteriorSlot {
    GardenGround = 1,
    GardenUnused,  // saved, but neither drawn nor edited
    GardenMat,
    GardenBackgroundObject1,
    GardenBackgroundObject2,
    GardenBackgroundObject3,
    GardenBackgroundObject4,
    GardenObject,
    GardenToy,
    KitchenWall,
    KitchenFloor,
    KitchenWindow,
    KitchenFurniture,
    KitchenFridge,
    KitchenMat,
    KitchenTable,
    BathroomWall,
    BathroomFloor,
    BathroomMat,
    BathroomWash,
    BathroomBath,
    BathroomLongChair,
    BathroomShortChair,
    BathroomSoapdish,
    BathroomSoap,
    BedroomWall,
    BedroomFloor,
    BedroomWindow,
    BedroomMat,
    BedroomNightstand,
    BedroomLamp,
    BedroomBed,
};

inline constexpr auto kInteriorSlots = enumValues<InteriorSlot, 32, 1>();

// The variant chosen in each slot; 0 leaves a slot empty. A damaged save can put any integer here.
using InteriorChoices = EnumArray<InteriorSlot, int, kInteriorSlots.size(), 1>;

// The most variants a slot steps through, the empty one among them, and the most places a row of the
// scenery gives them. More stops the build with shortListGivenMoreValuesThanItsCapacity.
constexpr int kMostVariantsInASlot = 7;

struct InteriorSlotInfo {
    const char* name;  // as in the editor's button pictures
    Room room;
    ShortList<int, kMostVariantsInASlot> order;  // the variants as the editor steps through them
};

const InteriorSlotInfo& slotInfo(InteriorSlot slot);

// The picture of the slot's button in the editor.
std::string buttonPicture(InteriorSlot slot);

// What a new game starts with: variant 1 where that is free, otherwise nothing.
int startingVariant(InteriorSlot slot);

// A variant that has to be bought. Every variant without a row is free.
struct Furnishing {
    InteriorSlot slot;
    int variant;
    Price price;
    int lockLevel;
    const char* ownedKey;
    const char* unlockedKey;
};

constexpr int kFurnishingCount = 91;

// Every row, in the order of their flags.
std::span<const Furnishing> furnishings();

// The furnishing's place among the rows.
int flagIndex(const Furnishing& furnishing);

// What is sold as this variant; null for a free or unknown one.
const Furnishing* findFurnishing(InteriorSlot slot, int variant);

std::string pricePicture(const Furnishing& furnishing);
std::string lockPicture(const Furnishing& furnishing);

}  // namespace mivu
