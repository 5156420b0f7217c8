/*
 * Tries furnishings on by writing them into childData->interior, from which showRoom() draws the
 * room anew on each frame. A slot's button chooses currentSlot, and the arrows step the variant
 * there. What is not owned is put back in the other slots when a slot is chosen, and in all slots
 * on leaving or for a save.
 */
#include "interior/interior.h"

#include "interior/slot_buttons.h"
#include "state/child_data.h"
#include "state/reverts.h"
#include "state/screens.h"
#include "state/sound.h"

namespace mivu {
namespace {

using namespace engine;

constexpr int kControlsZ = 100;
constexpr int kMoneyBarZ = 2000;

}  // namespace

void Interior::init() {
    preloadEffect(kClickSound);
    room = roomOf(childData->returnScene);
    if (room) childData->currentScene = sceneOf(*room, SceneCode::GardenInterior);
    showRoom();
    addSlotButtons();
    addArrows(kControlsZ);
    addBackButton([this] { OnInteriorBackButton(); });
    addMoneyBar(kMoneyBarZ);
    scheduleUpdate();
}

void Interior::addSlotButtons() {
    const auto slotCanvas =
        addChildAt(Sprite::create("Environment/BlankScene.png"), visibleArea().centre(), kControlsZ);
    for (const SlotButton& row : slotButtons()) {
        // With no room, no slot matches, so there are no buttons, currentSlot stays empty and the
        // arrows do nothing.
        if (slotInfo(row.slot).room != room) continue;
        const auto button = clickButton(buttonPicture(row.slot), [this, &row] { OnSlotButton(row.slot); });
        button->anchor = row.anchor;
        slotCanvas->addChildAt(button, row.position);
    }
}

void Interior::update(float /*seconds*/) {
    showRoom();
    userInterface.ShowMoney();
}

void Interior::OnSlotButton(InteriorSlot slot) {
    currentSlot = slot;
    // Has to follow the change of currentSlot, the one slot that it spares. Pressing the same
    // button again thus steps on from the variant being tried.
    setPreviousInteriorByMode();
    onArrow(Step::Forward);
}

void Interior::onArrow(Step step) {
    if (!currentSlot) return;
    int& variant = childData->interior[*currentSlot];
    variant = stepThrough(slotInfo(*currentSlot).order, variant, step);
    IsOwnedCheck();
}

void Interior::OnInteriorBackButton() {
    setPreviousInteriorByOwned();
    returnToRoomThroughLoading();
}

void Interior::setPreviousInteriorByMode() {
    if (room) revertUnownedFurnishings(*room, currentSlot);
}

void Interior::setPreviousInteriorByOwned() {
    if (room) revertUnownedFurnishings(*room);
}

std::optional<Offer> Interior::currentOffer() const {
    if (!currentSlot) return std::nullopt;
    return offerFor(unownedFurnishing(*currentSlot, childData->interior[*currentSlot]));
}

void Interior::saveWithoutTryOns() {
    // The revert works on the live state, so the shown choices are set aside and put back after
    // the save.
    const InteriorChoices shown = childData->interior;
    setPreviousInteriorByOwned();
    childData->SaveOwnageData();
    childData->SaveMoneyData();
    childData->SaveCurrentInteriorData();
    childData->interior = shown;
}

}  // namespace mivu
