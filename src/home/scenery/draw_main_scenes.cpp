/*
 * Turns the present state into scenery sprites. currentHousehold() reads childData, the clock and
 * the visible area afresh on each call, the catalogue gives the pieces for that household, and
 * scenerySprite() makes them into sprites under sceneRoot. startTree() has to run before show(),
 * which adds to whatever tree sceneRoot holds and makes none itself.
 */
#include "home/scenery/draw_main_scenes.h"

#include "engine/services.h"
#include "home/scenery/is_night.h"
#include "state/child_data.h"

namespace mivu {
namespace {

// A sleepState other than Awake and Asleep gives Unknown, whatever the number of children.
// ShowRoom() passes Unknown on as it is, and turns only the two asleep states into Empty.
BedState bedState(bool twoChildren) {
    if (childData->sleepState == SleepState::Awake) return BedState::Empty;
    if (childData->sleepState != SleepState::Asleep) return BedState::Unknown;
    return twoChildren ? BedState::TwoAsleep : BedState::OneAsleep;
}

}  // namespace

Household currentHousehold() {
    const bool twoChildren = childData->secondChildCreated;
    return {childData->interior, IsNight(), twoChildren, bedState(twoChildren), engine::visibleArea()};
}

engine::Ref<engine::Sprite> scenerySprite(const std::optional<SceneryPiece>& piece) {
    if (!piece) return nullptr;
    auto sprite = engine::Sprite::create(piece->picture);
    sprite->position = piece->position;
    sprite->anchor = piece->anchor;
    sprite->setZ(piece->z);
    return sprite;
}

void DrawMainScenes::ShowRoom(Room room, Touchables touchables) {
    Household household = currentHousehold();
    // The sleepers and their dusk belong to the bedroom's own screen. Behind a child who is awake on another
    // screen the bed is made.
    if (household.bed == BedState::OneAsleep || household.bed == BedState::TwoAsleep)
        household.bed = BedState::Empty;
    startTree();
    for (SceneryPiece& piece : roomPieces(room, household, touchables))
        sceneRoot->addChild(scenerySprite(std::move(piece)));
}

void DrawMainScenes::ShowBedroom_Wall() {
    startTree();
    show(InteriorSlot::BedroomWall);
}

void DrawMainScenes::startTree() {
    sceneRoot = engine::Sprite::create(kBlankScene);
    sceneRoot->position = engine::visibleArea().centre();
}

void DrawMainScenes::show(InteriorSlot slot) {
    sceneRoot->addChild(scenerySprite(furnishingPiece(slot, currentHousehold())));
}

}  // namespace mivu
