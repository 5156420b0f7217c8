#pragma once

#include <optional>

#include "catalogue/furnishings.h"

namespace mivu {

// Where the player is, came from or is going. The four rooms appear three times, always in the same order.
enum class SceneCode {
    None = 0,
    Garden = 1,
    Kitchen,
    Bathroom,
    Bedroom,
    Wardrobe = 6,
    Interior = 7,
    GameSelection = 10,
    FoodShop = 20,
    SweetFoodShop,
    OrganicFoodShop,
    FastFoodShop,
    PotionFoodShop,
    GardenReturn = 71,  // the way back to a room from the interior editor or the quests
    KitchenReturn,
    BathroomReturn,
    BedroomReturn,
    Coloring = 76,
    Quests = 101,
    GardenInterior = 771,  // the interior editor at work on a room
    KitchenInterior,
    BathroomInterior,
    BedroomInterior,
};

// The room's code in one of the three runs, which is named by its garden.
constexpr SceneCode sceneOf(Room room, SceneCode run = SceneCode::Garden) {
    return static_cast<SceneCode>(static_cast<int>(run) + static_cast<int>(room) -
                                  static_cast<int>(Room::Garden));
}

// The reverse of sceneOf; none for a code outside that run.
constexpr std::optional<Room> roomOf(SceneCode code, SceneCode run = SceneCode::Garden) {
    for (Room room : kRooms) {
        if (sceneOf(room, run) == code) return room;
    }
    return std::nullopt;
}

}  // namespace mivu
