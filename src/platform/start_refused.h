#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Why the game cannot start at all, or go on. Each has its own words for the player, shown in a window.
enum class Refusal {
    Failure,         // anything not named below
    MissingAssets,   // no complete assets folder in any place searched, or an asset broken while playing
    AlreadyRunning,  // another copy has the save open
    UnreadableSave,  // a save may be there but cannot be read or moved aside
    NoRenderer,      // no window or renderer could be made at all
};

// Thrown while starting, or on leaving a game that cannot go on; `what()` is the line for stderr, in English,
// with the details.
class StartRefused : public std::runtime_error {
public:
    StartRefused(Refusal why, const std::string& detail) : std::runtime_error(detail), why(why) {}

    const Refusal why;
};

}  // namespace platform
