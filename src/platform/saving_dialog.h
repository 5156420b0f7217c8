#pragma once

#include <string_view>

namespace platform {

// Over the paused game as it closes, while another program keeps it from saving: a panel that says, in the
// player's language, that the game is saving.
void openSavingDialog();

// The panel's word, in a language as the device names it: Russian for "ru", English for any other.
std::string_view savingWords(std::string_view language);

}  // namespace platform
