/*
 * Handles the presses on the in-room bar. Before leaving, a handler notes in childData what the
 * way back will need, and then switches the screen; OnBackButton later reads those notes to choose
 * among three destinations. The note has to come before the switch, while the current scene is
 * still the one being left.
 */
#include "home/common/bar_handlers.h"

#include "state/child_data.h"
#include "state/reverts.h"
#include "state/screens.h"

namespace mivu {
namespace {

// A second press would make that screen its own way back, and it could never be left.
bool isLeavingForClothes() {
    return childData->currentScene == SceneCode::Wardrobe || childData->currentScene == SceneCode::Coloring;
}

void rememberRoom() {
    // When the current scene is not a room, the return scene noted earlier stays.
    if (roomOf(childData->currentScene)) childData->returnScene = childData->currentScene;
}

}  // namespace

void OnRoomButton(Room room) {
    const SceneCode scene = sceneOf(room);
    childData->nextScene = scene;
    // Pressing the button of the room on show still sets nextScene, but loads nothing.
    if (childData->currentScene == scene) return;
    childData->currentScene = scene;
    LoadingSwitch(scene);
}

void OnWardrobeButton() {
    if (isLeavingForClothes()) return;
    rememberOutfits();
    visitThroughLoading(SceneCode::Wardrobe);
}

void OnColoringButton() {
    if (isLeavingForClothes()) return;
    childData->inColoring = true;
    visitThroughLoading(SceneCode::Coloring);
}

void OnInteriorButton() {
    rememberRoom();
    LoadingSwitch(SceneCode::Interior);
}

void OnQuestsButton() {
    rememberRoom();
    LoadingSwitch(SceneCode::Quests);
}

void OnLevelCircleButton() {
    rememberRoom();
    openScreen(Screen::Profile);
}

void OnBackButton() {
    // Saves whichever way back is taken, before the fields below change.
    childData->SaveAllData();
    if (childData->wardrobeFromColoring) {
        childData->wardrobeFromColoring = false;
        openScreen(Screen::Coloring);
    } else if (childData->returnScene == SceneCode::FoodShop) {
        childData->currentScene = SceneCode::FoodShop;
        // Makes the way back two steps long: the next press no longer matches this branch, and the
        // kitchen is the return scene.
        childData->returnScene = SceneCode::Kitchen;
        openScreen(Screen::FoodShop);
    } else {
        returnToRoom();
    }
}

}  // namespace mivu
