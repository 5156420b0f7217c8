/*
 * Undoes try-ons by writing remembered choices over the shown ones in childData, wherever the
 * shown one turns out to be unowned. The remember functions must have run before the try-on, or
 * the reverts bring back an older choice. Colours have no such memory and fall back to 0.
 */
#include "state/reverts.h"

#include "state/child_data.h"
#include "state/purchases.h"

namespace mivu {
namespace {

void putBack(const ChildView& child, AppearanceSlot slot) {
    child.appearance[slot] = child.previousAppearance[slot];
}

void putBackIfUnowned(const ChildView& child, AppearanceSlot slot) {
    if (unownedItem(slot, child.appearance[slot])) putBack(child, slot);
}

bool triesOn(const ChildView& child, Garment garment) {
    return wears(child.appearance, garment) && !ownsGarment(garment);
}

}  // namespace

void rememberOutfits() {
    for (Child which : childData->children()) {
        const ChildView child = childData->child(which);
        child.previousAppearance = child.appearance;
    }
}

void rememberFurnishings(Room room) {
    for (InteriorSlot slot : kInteriorSlots) {
        if (slotInfo(slot).room == room) childData->previousInterior[slot] = childData->interior[slot];
    }
}

void revertUnownedClothes(Child which) {
    const ChildView child = childData->child(which);
    // This has to precede the loop, which may put back the Pants slot and so take off the overalls
    // that the test looks for.
    if (triesOn(child, Garment::Overalls)) putBack(child, AppearanceSlot::Outerwear);
    for (AppearanceSlot slot : kAppearanceSlots) putBackIfUnowned(child, slot);
}

void revertUnownedClothesExcept(Child which, AppearanceSlot kept) {
    for (AppearanceSlot slot : kAppearanceSlots) {
        if (slot != kept) putBackIfUnowned(childData->child(which), slot);
    }
}

void revertUnownedFurnishings(Room room, std::optional<InteriorSlot> kept) {
    for (InteriorSlot slot : kInteriorSlots) {
        // An empty kept equals no slot, so the whole room is then checked.
        if (slotInfo(slot).room != room || slot == kept) continue;
        int& variant = childData->interior[slot];
        if (unownedFurnishing(slot, variant)) variant = childData->previousInterior[slot];
    }
}

void revertUnownedColor(Garment garment) {
    int& first = childData->clothesColor[garment];
    int& second = childData->secondClothesColor[garment];
    if (isUnownedColor(garment, first) || isUnownedColor(garment, second)) first = second = 0;
}

void revertUnboughtTryOns() {
    if (childData->currentScene == SceneCode::Wardrobe) {
        for (Child which : childData->children()) {
            const ChildView child = childData->child(which);
            // An unowned hoody takes the pants back with it. Afterwards would be too late, since
            // revertUnownedClothes can remove the hoody.
            if (triesOn(child, Garment::Hoody)) putBack(child, AppearanceSlot::Pants);
            revertUnownedClothes(which);
        }
    }
    // Asked about the editor's run, roomOf turns 772 into the kitchen but gives nothing for the
    // plain kitchen code 2.
    if (const auto room = roomOf(childData->currentScene, SceneCode::GardenInterior))
        revertUnownedFurnishings(*room);
    if (childData->inColoring) {
        for (Garment garment : kGarments) revertUnownedColor(garment);
    }
}

}  // namespace mivu
