/*
 * Holds an SQLite write transaction open from constructor to destructor, which keeps other
 * connections from writing.
 */
#include "harness/save_lock.h"

#include <sqlite3.h>

#include <stdexcept>

namespace harness {

SaveLock::SaveLock(const std::filesystem::path& file) {
    sqlite3_open(file.c_str(), &database);
    if (sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // No destructor runs after a throwing constructor, so the connection is closed here.
        sqlite3_close(database);
        throw std::runtime_error("cannot lock " + file.string());
    }
}

SaveLock::~SaveLock() {
    sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(database);
}

}  // namespace harness
