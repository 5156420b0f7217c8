#pragma once

#include "engine/node.h"
#include "engine/settings.h"

namespace mivu {

// A few lines at the top of the screen that say what is wrong with the save. They stay until the first touch,
// or for 10 s, and take no touch: the touch goes on to what is under them.
void showSaveNotice(engine::Node& screen, engine::SaveNotice notice);

}  // namespace mivu
