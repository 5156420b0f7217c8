#pragma once

#include "platform/start_refused.h"

namespace platform {

// Says why the game cannot start: the details in a line on stderr, and plain words for the player in a
// message window, in the player's language. Without a display only the line is left. Returns the exit code.
int refuse(Refusal why, const std::string& detail);

}  // namespace platform
