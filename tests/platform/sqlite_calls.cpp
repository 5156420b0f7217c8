/*
 * Counts syncs and sleeps by registering a copy of SQLite's default file system as the new
 * default, with its open and sleep replaced. The replaced open swaps each opened file's method
 * table for one whose sync counts, and each replacement then calls the real function.
 */
#include "platform/sqlite_calls.h"

#include <sqlite3.h>

#include <map>
#include <memory>

namespace harness {
namespace {

// A file's own methods, with a sync that counts; the original follows, to be called.
struct CountedMethods {
    // Must stay the first member: countedSync casts a file's pMethods back to CountedMethods.
    sqlite3_io_methods methods;
    const sqlite3_io_methods* original;
};

std::atomic<int> syncsCounted;
std::atomic<int> waitsCounted;
sqlite3_vfs counting;
std::map<const sqlite3_io_methods*, std::unique_ptr<CountedMethods>> counted;

int countedSync(sqlite3_file* file, int flags) {
    ++syncsCounted;
    return reinterpret_cast<const CountedMethods*>(file->pMethods)->original->xSync(file, flags);
}

int countedOpen(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* real = static_cast<sqlite3_vfs*>(vfs->pAppData);
    const int result = real->xOpen(real, name, file, flags, outFlags);
    if (result != SQLITE_OK || !file->pMethods) return result;
    // One copy per original table, kept until the process ends, since open files point into it.
    auto& methods = counted[file->pMethods];
    if (!methods) {
        methods = std::make_unique<CountedMethods>(CountedMethods{*file->pMethods, file->pMethods});
        methods->methods.xSync = countedSync;
    }
    file->pMethods = &methods->methods;
    return result;
}

// SQLite waits for a lock only by sleeping through its connection's file system, between tries.
int countedSleep(sqlite3_vfs* vfs, int microseconds) {
    ++waitsCounted;
    auto* real = static_cast<sqlite3_vfs*>(vfs->pAppData);
    return real->xSleep(real, microseconds);
}

}  // namespace

SqliteCalls::SqliteCalls() : syncCount(syncsCounted), waitCount(waitsCounted) {
    syncsCounted = 0;
    waitsCounted = 0;
    sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
    counting = *real;
    counting.zName = "counting";
    counting.xOpen = countedOpen;
    counting.xSleep = countedSleep;
    counting.szOsFile = real->szOsFile;
    // Lets countedOpen and countedSleep find the real file system.
    counting.pAppData = real;
    sqlite3_vfs_register(&counting, 1);
}

SqliteCalls::~SqliteCalls() {
    sqlite3_vfs_unregister(&counting);
}

}  // namespace harness
