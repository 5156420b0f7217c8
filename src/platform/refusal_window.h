#pragma once

#include "platform/save_trouble.h"
#include "platform/start_refused.h"

namespace platform {

// Both tell the player in a message window, in the player's language and in plain words, and return the exit
// code once it is closed. Without a display only stderr is told. Whatever ends the game while the window is
// up ends the window too.

// Why the game cannot start; the details go in a line on stderr.
int refuse(Refusal why, const std::string& detail);

// That the last changes could not be saved as the game closed, and why. The keys are already on stderr.
int tellLoss(SaveTrouble why);

}  // namespace platform
