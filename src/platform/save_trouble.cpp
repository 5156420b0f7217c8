#include "platform/save_trouble.h"

#include <sqlite3.h>

#include <cerrno>

namespace platform {

// SQLite calls a write that found no room a full disk, but names most other refusals of the system only by
// the call that failed, such as a write past the room that the user may take: the system's own error tells
// those apart.
SaveTrouble troubleOf(int result, int systemError) {
    switch (result & 0xFF) {
        case SQLITE_OK: return SaveTrouble::None;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return SaveTrouble::Busy;
        case SQLITE_FULL: return SaveTrouble::DiskFull;
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM: return SaveTrouble::Unwritable;
        case SQLITE_IOERR: break;
        default: return SaveTrouble::Other;
    }
    switch (systemError) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return SaveTrouble::DiskFull;
        case EROFS:
        case EACCES:
        case EPERM: return SaveTrouble::Unwritable;
        default: return SaveTrouble::Other;
    }
}

}  // namespace platform
