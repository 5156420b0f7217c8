#pragma once

#include "home/try_on/stepper.h"
#include "state/child_data.h"

namespace mivu {

// Puts the next or the previous thing of one category on the child, owned or not.
void stepOutfit(const ChildView& child, AppearanceSlot category, Step step);

}  // namespace mivu
