#pragma once

#include <span>

#include "engine/services.h"
#include "state/scene_code.h"

namespace mivu {

// The screens that are opened from a folder that cannot include them.
enum class Screen {
    MainMenu,
    Tutorial2,  // the first page shown after a new child
    Garden,
    Kitchen,
    Bathroom,
    Bedroom,
    FoodShop,
    Profile,
    Quests,
    GameSelection,
    VideoWheel,
    FreeWheel,
    PaidWheel,
    Wardrobe,
    Interior,
    Coloring,
};

constexpr Screen screenOf(Room room) {
    constexpr EnumArray<Room, Screen, kRooms.size(), 1> kRoomScreens{
        {Screen::Garden, Screen::Kitchen, Screen::Bathroom, Screen::Bedroom}};
    return kRoomScreens[room];
}

struct ScreenEntry {
    Screen screen;
    engine::Ref<engine::Scene> (*createScene)();
};

// The application says at launch how each screen is made.
void setScreenTable(std::span<const ScreenEntry> entries);

// The colour that the screen fades through on the way into the garden and out of a mini-game.
inline constexpr engine::Colour kFadeBrown{73, 49, 22};

// Replaces the running screen directly. Does nothing for a screen that the table lacks.
void openScreen(Screen screen, engine::Fade fade = {});

// Goes directly to the room that `returnScene` names; does nothing when that is no room.
void returnToRoom();

// The LoadingSwitch convention: these three go by way of the Loading screen.

// Leaves `currentScene` and `returnScene` to the caller.
void LoadingSwitch(SceneCode next, engine::Fade fade = {});
// Makes `next` the current scene, and the current scene the way back.
void visitThroughLoading(SceneCode next);
// Does nothing when `returnScene` is no room.
void returnToRoomThroughLoading();

}  // namespace mivu
