#pragma once

#include "catalogue/appearance_slot.h"
#include "catalogue/child_codes.h"
#include "home/try_on/stepper.h"

// The looks that a new child can be given. They are all free.
namespace mivu {

// Moves skin, eyes, hair or hair colour to the next or previous code on offer, round and round.
// A code that is not on offer stays.
void cycleLook(Outfit& outfit, AppearanceSlot slot, Step step);

// Both are for Male or Female; an Inter child has the looks of whichever was chosen last.
void putGenderDefaults(Outfit& outfit, Gender gender);
void putFirstClothes(Outfit& outfit, Gender gender);

}  // namespace mivu
