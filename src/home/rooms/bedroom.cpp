/*
 * Shows the children on their bed and lets the lamp or the light button switch them between awake
 * and asleep. A switch just changes and saves the shared sleepState; updateRoom rebuilds the
 * scenery, bed, overlay and children in each frame and so picks the change up. While the light is
 * on, faces and eyes come from the humming timer.
 */
#include "home/rooms/bedroom.h"

#include "home/rooms/wellbeing.h"
#include "state/sound.h"

namespace mivu {
namespace {

using namespace engine;

constexpr const char* kSwitchSound = "Audio/SwitchSound.wav";

constexpr int kSleepOverlayZ = 7;  // over the bed, under the bar
constexpr int kChildZ = 2000;
constexpr int kLightButtonZ = 10100;
constexpr int kPopupZ = kLightButtonZ + 1;  // above the children, and the switch that it overlaps on a phone

// A child grows every two levels, and its legs hang lower over the edge of the bed.
constexpr int kSeatHeights[] = {424, 420, 415, 410, 404, 398, 394, 390};

ChildPlaces placesOnBed() {
    // Two levels share a height: level 5 gives index 2 and 415. From level 14 on, the clamp holds
    // the last entry, 390.
    const int y = kSeatHeights[std::clamp<int>(childData->level / 2, 0, std::size(kSeatHeights) - 1)];
    return {.alone = {{415, y}, kChildZ}, .first = {{308, y}, kChildZ + 1}, .second = {{516, y}, kChildZ}};
}

bool isLightOn() {
    return childData->sleepState == SleepState::Awake;
}

void switchLight() {
    childData->sleepState = isLightOn() ? SleepState::Asleep : SleepState::Awake;
    childData->SaveAllData();
}

}  // namespace

Bedroom::Bedroom() : RoomScreen(kPopupZ) {}

void Bedroom::init() {
    // Called once directly, so that the room is drawn before comeAlive starts the calls in each
    // frame.
    updateRoom();
    // A household without this furnishing gets no lamp button, and the light button below does the
    // same work. The lamp itself switches without the sound.
    if (const auto lamp = addFurnishingButton(InteriorSlot::BedroomLamp)) lamp->onTap = switchLight;

    const auto lightButton = Button::create("UI/Main/Light_Button.png");
    lightButton->onTap = [] {
        playEffect(kSwitchSound);
        switchLight();
    };
    addActionButton(lightButton, kLightButtonZ);
    addBar();

    preloadEffect(kSwitchSound);
    humming.start();
    comeAlive();
}

void Bedroom::updateRoom() {
    drawScenery(Room::Bedroom);
    ShowBedroom_Bed();
    ShowBedroom_SleepingState();
    // Faces are set before the children are drawn, so that this frame already shows them.
    humming.rest();
    drawChildren(*this, placesOnBed());
}

std::optional<EyeState> Bedroom::openEyes(Child child) const {
    if (!isLightOn()) return std::nullopt;
    return humming.openEyes(child);
}

void Bedroom::ShowBedroom_Bed() {
    discard(bedSprite);
    bedSprite = addChild(scenerySprite(furnishingPiece(InteriorSlot::BedroomBed, currentHousehold())));
}

void Bedroom::ShowBedroom_SleepingState() {
    discard(sleepOverlay);
    sleepOverlay = addChild(scenerySprite(sleepOverlayPiece(currentHousehold())), kSleepOverlayZ);
}

}  // namespace mivu
