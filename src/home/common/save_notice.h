#pragma once

#include "engine/node.h"
#include "engine/settings.h"

namespace mivu {

// A line or two at the top of the screen that says what is wrong with the save. It fades away by itself,
// and takes no touch, so play goes on.
void showSaveNotice(engine::Node& screen, engine::SaveNotice notice);

}  // namespace mivu
