/*
 * Feeds pairs of an SQLite result code and an errno value to platform::troubleOf and compares the
 * SaveTrouble it returns with the one in the row. Some rows pair a result that settles the matter
 * with an errno that points elsewhere: SQLITE_CORRUPT with ENOSPC must stay Other, not become
 * DiskFull. Others keep SQLITE_IOERR_WRITE and change only the errno, which then decides.
 */
#include "platform/save_trouble.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>

namespace {

using platform::SaveTrouble;

// What a parent is told of a failed commit: the system's error counts only where SQLite names no more than
// the call that failed.
TEST(SaveTroubles, FollowSqlitesResultAndForAFailedCallTheSystemsError) {
    // Extended codes carry their primary code in the low byte: SQLITE_IOERR_WRITE is 778, or 10 +
    // 3 * 256, and 778 & 0xff gives 10, SQLITE_IOERR. Comparing a whole code with the primary ones
    // would miss these rows.
    const struct {
        const char* what;
        int result;
        int systemError;
        SaveTrouble trouble;
    } cases[] = {
        {"saved", SQLITE_OK, 0, SaveTrouble::None},
        {"busy", SQLITE_BUSY, 0, SaveTrouble::Busy},
        {"busy in a snapshot", SQLITE_BUSY_SNAPSHOT, 0, SaveTrouble::Busy},
        {"locked", SQLITE_LOCKED, 0, SaveTrouble::Busy},
        {"locked by a shared cache", SQLITE_LOCKED_SHAREDCACHE, EROFS, SaveTrouble::Busy},
        {"full", SQLITE_FULL, 0, SaveTrouble::DiskFull},
        {"full, and the system says so", SQLITE_FULL, ENOSPC, SaveTrouble::DiskFull},
        {"read-only", SQLITE_READONLY, 0, SaveTrouble::Unwritable},
        {"read-only, the file moved", SQLITE_READONLY_DBMOVED, 0, SaveTrouble::Unwritable},
        {"cannot open", SQLITE_CANTOPEN, 0, SaveTrouble::Unwritable},
        {"cannot open a folder", SQLITE_CANTOPEN_ISDIR, ENOSPC, SaveTrouble::Unwritable},
        {"not permitted", SQLITE_PERM, 0, SaveTrouble::Unwritable},
        {"a write with no room", SQLITE_IOERR_WRITE, ENOSPC, SaveTrouble::DiskFull},
        {"a write past the user's room", SQLITE_IOERR_WRITE, EDQUOT, SaveTrouble::DiskFull},
        {"a write past the largest file", SQLITE_IOERR_WRITE, EFBIG, SaveTrouble::DiskFull},
        {"a sync with no room", SQLITE_IOERR_FSYNC, ENOSPC, SaveTrouble::DiskFull},
        {"a write to a read-only disk", SQLITE_IOERR_WRITE, EROFS, SaveTrouble::Unwritable},
        {"a write refused", SQLITE_IOERR_WRITE, EACCES, SaveTrouble::Unwritable},
        {"a write not permitted", SQLITE_IOERR_WRITE, EPERM, SaveTrouble::Unwritable},
        {"a plain failed call to a read-only disk", SQLITE_IOERR, EROFS, SaveTrouble::Unwritable},
        {"a write that the disk failed", SQLITE_IOERR_WRITE, EIO, SaveTrouble::Other},
        {"a write with no error told", SQLITE_IOERR_WRITE, 0, SaveTrouble::Other},
        {"damaged", SQLITE_CORRUPT, ENOSPC, SaveTrouble::Other},
        {"a plain error", SQLITE_ERROR, EROFS, SaveTrouble::Other},
    };
    // A mismatch prints the row's name and the later rows still run.
    for (const auto& [what, result, systemError, trouble] : cases) {
        EXPECT_EQ(platform::troubleOf(result, systemError), trouble) << what;
    }
}

}  // namespace
