/*
 * Replaces scenes, either directly through a table of factories or by way of Loading, and records
 * the moves in childData. Until setScreenTable has run, the table is empty and openScreen does
 * nothing.
 */
#include "state/screens.h"

#include <algorithm>
#include <vector>

#include "state/child_data.h"
#include "state/loading.h"

namespace mivu {
namespace {

std::vector<ScreenEntry> screenTable;

}  // namespace

void setScreenTable(std::span<const ScreenEntry> entries) {
    screenTable.assign(entries.begin(), entries.end());
}

void openScreen(Screen screen, engine::Fade fade) {
    const auto entry = std::ranges::find(screenTable, screen, &ScreenEntry::screen);
    if (entry != screenTable.end()) engine::replaceScene(entry->createScene(), fade);
}

void returnToRoom() {
    const std::optional<Room> room = roomOf(childData->returnScene);
    if (!room) return;
    childData->currentScene = childData->returnScene;
    openScreen(screenOf(*room));
}

void LoadingSwitch(SceneCode next, engine::Fade fade) {
    childData->nextScene = next;
    engine::replaceScene(Loading::createScene(), fade);
}

void visitThroughLoading(SceneCode next) {
    // Saved first, because the next line overwrites it.
    childData->returnScene = childData->currentScene;
    childData->currentScene = next;
    LoadingSwitch(next);
}

void returnToRoomThroughLoading() {
    const std::optional<Room> room = roomOf(childData->returnScene);
    if (!room) return;
    childData->currentScene = childData->returnScene;
    // A returnScene of 3 makes the bathroom the current scene, while Loading is sent to 73, its
    // return code.
    LoadingSwitch(sceneOf(*room, SceneCode::GardenReturn));
}

}  // namespace mivu
