/*
 * Swaps a worn retired ears code for the cat ears in the matching colour and saves, and puts the
 * hoody on wherever overalls are worn. The second change is not saved here.
 */
#include "appearance/outfit_rules.h"

#include "state/purchases.h"

namespace mivu {
namespace {

constexpr int kRetiredBlackEars = 4;
constexpr int kRetiredRedEars = 5;
constexpr int kBlackEarsVariant = 1;
constexpr int kRedEarsVariant = 2;

}  // namespace

void replaceRetiredEars(const ChildView& child) {
    // Copied before putOn changes the outfit, because the colour is chosen from the old code
    // further down.
    const int code = child.appearance[AppearanceSlot::HeadAccessory];
    if (code != kRetiredBlackEars && code != kRetiredRedEars) return;

    const GarmentInfo& info = garmentInfo(Garment::NekoEars);
    const WardrobeItem& ears = *findWardrobeItem(info.slot, info.code);
    unlockedFlag(ears) = true;
    ownedFlag(ears) = true;
    grantAllColors(Garment::NekoEars);
    putOn(child.appearance, Garment::NekoEars);
    child.clothesColor[Garment::NekoEars] = code == kRetiredBlackEars ? kBlackEarsVariant : kRedEarsVariant;
    childData->SaveAllData();
}

void putHoodyUnderOveralls(Outfit& outfit) {
    if (wears(outfit, Garment::Overalls)) putOn(outfit, Garment::Hoody);
}

}  // namespace mivu
