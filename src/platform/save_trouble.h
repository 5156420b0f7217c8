#pragma once

namespace platform {

// Why the last commit failed, as a parent is told it.
enum class SaveTrouble {
    None,        // it did not fail
    Busy,        // another program was writing to the save
    DiskFull,    // the disk, or the room the user may take on it, is full
    Unwritable,  // the save's folder, or the save, cannot be written to
    Other,
};

// The trouble of a failed SQLite call, given its result code, extended or not, and the system's error in it.
SaveTrouble troubleOf(int result, int systemError);

}  // namespace platform
