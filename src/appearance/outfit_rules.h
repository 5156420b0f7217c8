#pragma once

#include "state/child_data.h"

// The two changes that drawing a child makes to the game state.
namespace mivu {

// Black and red cat ears were once items of their own. Whoever wears them gets the cat ears in that
// colour, owns both colours from now on, and the game is saved.
void replaceRetiredEars(const ChildView& child);

// The overalls are only ever worn over the hoody. The wardrobe relies on this.
void putHoodyUnderOveralls(Outfit& outfit);

}  // namespace mivu
