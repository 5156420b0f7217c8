#pragma once

namespace platform {

// Over the paused game as it closes, while another program keeps it from saving: a panel that says, in the
// player's language, that the game is saving.
void openSavingDialog();

}  // namespace platform
