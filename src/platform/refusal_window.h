#pragma once

#include <string_view>

#include "platform/save_trouble.h"
#include "platform/start_refused.h"

namespace platform {

// Both tell the player in a message window, in the player's language and in plain words, and return the exit
// code once it is closed. Without a display the words go to stderr instead. Whatever ends the game while the
// window is up ends the window too.

// Why the game cannot start; the details go in a line on stderr.
int refuse(Refusal why, const std::string& detail);

// That the last changes could not be saved as the game closed, and why. The keys are already on stderr.
int tellLoss(SaveTrouble why);

// The words of the window, in a language as `playerLanguage()` names it: Russian for "ru", English for any
// other. The window breaks lines only at their "\n".
std::string_view refusalWords(Refusal why, std::string_view language);
std::string_view lossWords(SaveTrouble why, std::string_view language);
// The window's one button, which closes it.
std::string_view closingWord(std::string_view language);

}  // namespace platform
