#pragma once

#include "catalogue/foods.h"

namespace mivu {

// Reads which foods have been tasted, and whether the bonus for tasting them all has been paid.
void loadTastedFoods();

// Gives the children what the food does for them, marks it as tasted, and pays the bonus when it is the
// last new one. The needs may overshoot until ChildData::UpdateStats.
void eat(const Food& food);

}  // namespace mivu
