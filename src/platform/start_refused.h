#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Why the game cannot start at all, or go on. Each has its own words for the player, shown in a window.
enum class Refusal {
    Failure,         // anything not named below
    MissingAssets,   // no complete assets folder in any place searched
    AlreadyRunning,  // another copy has the save open
    UnreadableSave,  // a save may be there but cannot be read
    NoRenderer,      // no display to open a window on, or no window or renderer could be made at all
    DamagedAssets,   // an asset turned out missing or broken while the game was played
    DamagedSaveCannotBeMoved,  // a damaged save, or a stray log, in a folder where it cannot be renamed
    NoSaveFolder,              // neither XDG_DATA_HOME nor HOME says where the save goes
};

// Thrown while starting, or on leaving a game that cannot go on; `what()` is the line for stderr, in English,
// with the details.
class StartRefused : public std::runtime_error {
public:
    StartRefused(Refusal why, const std::string& detail) : std::runtime_error(detail), why(why) {}

    const Refusal why;
};

}  // namespace platform
