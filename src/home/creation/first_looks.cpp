/*
 * Holds the codes a new child can choose from and the garments it starts with. Hair and underwear
 * follow the gender as soon as it is chosen, and the outer clothes are a separate step for when
 * the looks are settled.
 */
#include "home/creation/first_looks.h"

#include <algorithm>

#include "catalogue/garments.h"

namespace mivu {
namespace {

using enum AppearanceSlot;

constexpr int kBoysHair = 1;
constexpr int kGirlsHair = 8;

constexpr ShortList<int, 6> codesOnOffer(AppearanceSlot slot) {
    switch (slot) {
        case SkinColor: return {0, 1, 2, 3, 4};
        case Eyes: return {1, 2};
        case Hair: return {kBoysHair, 2, 3, kGirlsHair, 9, 10};
        case HairColor: return {1, 2, 3, 4};
        default: return {};
    }
}

}  // namespace

void cycleLook(Outfit& outfit, AppearanceSlot slot, Step step) {
    const auto codes = codesOnOffer(slot);
    // Hair at 3 steps forward to 8, since the codes need not be consecutive. Slots without a list
    // get an empty one, so they never change.
    if (std::ranges::count(codes, outfit[slot]) > 0) outfit[slot] = stepThrough(codes, outfit[slot], step);
}

void putGenderDefaults(Outfit& outfit, Gender gender) {
    if (gender == Gender::Female) {
        outfit[Hair] = kGirlsHair;
        putOn(outfit, Garment::Panties2);
        putOn(outfit, Garment::Bra);
    } else {
        outfit[Hair] = kBoysHair;
        // Empties the slot, so that nothing put there by an earlier choice of Female stays on.
        outfit[Underwear2] = kNoItem;
        putOn(outfit, Garment::Panties1);
    }
}

void putFirstClothes(Outfit& outfit, Gender gender) {
    if (gender == Gender::Female) return putOn(outfit, Garment::Dress);
    putOn(outfit, Garment::TShirt);
    putOn(outfit, Garment::Shorts);
}

}  // namespace mivu
