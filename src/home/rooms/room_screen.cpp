/*
 * Runs the frame that the rooms share, and builds their common parts. update handles levels and
 * needs first, then the room's own work, and refreshes the bar last, so that the bar shows what
 * the room has just changed. Neither update nor Blink runs until the room calls comeAlive.
 */
#include "home/rooms/room_screen.h"

#include "engine/services.h"
#include "home/rooms/wellbeing.h"
#include "home/rooms/wheel_button.h"

namespace mivu {

using namespace engine;

void RoomScreen::update(float /*seconds*/) {
    childData->LevelUp();
    ShowLevelUp(*this, levelUpZ);
    childData->UpdateStats();
    updateRoom();
    refreshBar();
}

bool RoomScreen::onTouchBegan(Vec2 /*point*/) {
    fingerDown = true;
    return true;
}

void RoomScreen::addBar(int sideButtonZ) {
    // Each tab is stacked from three nodes: the back at 8, the need bar at 9 and the button at 10.
    for (const UserInterface::RoomTab& tab : bar.roomTabs) {
        addChild(tab.back, kBarZ - 2);
        addChild(tab.needBar, kBarZ - 1);
        addChild(tab.button, kBarZ);
    }
    for (const auto& button : {bar.wardrobeButton, bar.coloringButton, bar.interiorButton})
        addChild(button, sideButtonZ);
    addChild(bar.moneyBar, kBarZ);
    addChild(bar.levelBarBack, kBarZ);
    addChild(bar.questsButton, kBarZ);
    addWheelButton(*this, *bar.moneyBar);
    refreshBar();
}

void RoomScreen::refreshBar() {
    bar.UpdateStatBars();
    bar.SetStatsPercentBars();
    bar.ShowMoney();
    bar.SetExpBar();
}

void RoomScreen::addActionButton(const Ref<Button>& button, int z) {
    // Four fifths of the button's width lie to the left of its point, which is a sixth of the
    // view's width in from the edge.
    button->anchor = {0.8, 0.5};
    addChildAt(button, visibleArea().at({1.0 / 6, 0.5}), z);
}

Ref<Button> RoomScreen::addFurnishingButton(InteriorSlot slot) {
    const std::optional<SceneryPiece> piece = furnishingPiece(slot, currentHousehold());
    // Callers must test the result before they set a tap on it.
    if (!piece) return nullptr;
    const auto button = Button::create(piece->picture);
    button->anchor = piece->anchor;
    return addChildAt(button, piece->position, piece->z);
}

void RoomScreen::comeAlive() {
    schedule(&RoomScreen::Blink, BlinkTimer::kTickSeconds);
    scheduleUpdate();
}

void RoomScreen::Blink() {
    for (Child child : childData->children()) {
        // With none, the eyes are left as they are and the child's timer does not tick.
        if (const std::optional<EyeState> open = openEyes(child))
            childData->child(child).eyesExpression = blinkTimers[child].tick(*open);
    }
}

void RoomScreen::drawScenery(Room room) {
    // What hangs in the old root goes with it, so a room that draws its children into the root
    // must draw them again after this.
    discard(scenery.sceneRoot);
    scenery.ShowRoom(room, Touchables::LeftOut);
    addChild(scenery.sceneRoot, 0);
}

void RoomScreen::drawChildren(Node& parent, const ChildPlaces& places) {
    if (isAwake()) {
        showChildren(appearance, parent, places);
    } else {
        for (Child child : childData->children()) appearance.remove(child);
    }
}

bool RoomScreen::isFingerOn(Child child, float reach) const {
    constexpr float kBelowFeet = 50;
    constexpr float kAboveFeet = 500;
    const Ref<Sprite>& body = appearance.layers(child).bodySprite;
    // A child that is not drawn cannot be touched.
    if (!body) return false;
    // The box is measured from the body's position. For a body at (384, 279) and a reach of 100 it
    // covers x 284 to 484 and y 229 to 779.
    const Rect aroundFeet{{-reach, -kBelowFeet}, {2 * reach, kBelowFeet + kAboveFeet}};
    return aroundFeet.contains(dragPoint - body->position);
}

}  // namespace mivu
