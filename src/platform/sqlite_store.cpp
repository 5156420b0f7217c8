#include "platform/sqlite_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/complain.h"
#include "platform/handle.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

using Statement = Handle<sqlite3_stmt, sqlite3_finalize>;

// A backup may be reading the file, and the commit on leaving gets no second try.
constexpr int kBusyWaitMilliseconds = 500;

int prepare(sqlite3* database, const char* sql, Statement& statement) {
    sqlite3_stmt* prepared = nullptr;
    const int result = sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr);
    statement.reset(prepared);
    return result;
}

std::string textOf(const Statement& row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : "";
}

engine::SettingValue valueOf(const Statement& row, int column) {
    if (sqlite3_column_type(row.get(), column) != SQLITE_INTEGER) return textOf(row, column);
    using Limits = std::numeric_limits<int32_t>;
    return int32_t(
        std::clamp<int64_t>(sqlite3_column_int64(row.get(), column), Limits::min(), Limits::max()));
}

// The first column of the first row; empty without one.
int queryText(sqlite3* database, const char* sql, std::string& text) {
    Statement query;
    if (const int result = prepare(database, sql, query)) return result;
    const int result = sqlite3_step(query.get());
    text = result == SQLITE_ROW ? textOf(query, 0) : "";
    return result == SQLITE_ROW || result == SQLITE_DONE ? SQLITE_OK : result;
}

// A plain error from our own fixed SQL means that the file's tables are not ours.
bool meansDamage(int result) {
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

}  // namespace

SqliteStore::SqliteStore(fs::path file, Reporter report)
    : file(std::move(file)), report(report ? std::move(report) : complain) {
    lock();
}

SqliteStore::~SqliteStore() {
    close();
    if (lockFile >= 0) ::close(lockFile);
}

// The lock is on a file of its own, so it holds while a damaged save is moved; it ends with the process.
void SqliteStore::lock() {
    std::error_code ignored;  // the first commit will say what is wrong with the folder
    fs::create_directories(file.parent_path(), ignored);
    lockFile = ::open((file.string() + ".lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lockFile < 0 || flock(lockFile, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    ::close(std::exchange(lockFile, -1));
    throw std::runtime_error("the game is already running on the save " + file.string());
}

int SqliteStore::open() {
    if (database) return SQLITE_OK;
    const int result =
        sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result != SQLITE_OK) return result;
    sqlite3_busy_timeout(database, kBusyWaitMilliseconds);
    // Emptying the journal is as durable as deleting it, and spares a write to the folder in every commit.
    return execute("PRAGMA synchronous = FULL; PRAGMA journal_mode = TRUNCATE");
}

// Also rolls back a transaction that is still open.
void SqliteStore::close() {
    sqlite3_close(std::exchange(database, nullptr));
}

int SqliteStore::execute(const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

int SqliteStore::read(engine::SettingValues& values) {
    std::string answer;
    if (const int result = open()) return result;
    if (const int result = queryText(database, "PRAGMA integrity_check(1)", answer)) return result;
    if (answer != "ok") return SQLITE_CORRUPT;
    // One wrong byte in the header makes SQLite refuse, for ever, to write to a file that it can read.
    if (sqlite3_db_readonly(database, "main") == 1 && access(file.c_str(), W_OK) == 0) return SQLITE_CORRUPT;
    // A process that died in its very first commit leaves a sound file with no table.
    if (const int result = queryText(database, "SELECT name FROM sqlite_schema", answer)) return result;
    if (answer.empty()) return SQLITE_OK;

    Statement rows;
    if (const int result = prepare(database, "SELECT key, value FROM settings", rows)) return result;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) values[textOf(rows, 0)] = valueOf(rows, 1);
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

engine::SettingValues SqliteStore::load() {
    const auto unreadable = [this](const std::string& why) {
        return std::runtime_error("cannot read the save " + file.string() + ": " + why);
    };
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (!fs::status_known(status)) throw unreadable(error.message());
    if (!fs::is_regular_file(status)) return {};

    engine::SettingValues values;
    // SQLite takes a file of one byte for an empty one.
    const int result = fs::file_size(file) == 1 ? SQLITE_NOTADB : read(values);
    if (result == SQLITE_OK) return values;
    close();
    if (!meansDamage(result)) throw unreadable(sqlite3_errstr(result));
    setAside();
    return {};
}

void SqliteStore::setAside() {
    std::string aside = file.string() + ".damaged";
    for (int number = 2; fs::exists(aside); ++number)
        aside = file.string() + ".damaged" + std::to_string(number);
    std::error_code error;
    fs::rename(file, aside, error);
    if (error)
        throw std::runtime_error("the save " + file.string() + " is damaged, and cannot be moved aside");
    fs::rename(file.string() + "-journal", aside + "-journal", error);
    report("the save was damaged, so a new game starts; the old file is kept as " + aside);
}

int SqliteStore::write(const engine::SettingValues& changes) {
    if (const int result = open()) return result;
    if (const int result =
            execute("BEGIN IMMEDIATE; "
                    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value) WITHOUT ROWID")) {
        return result;
    }
    Statement put;
    if (const int result = prepare(database, "INSERT OR REPLACE INTO settings VALUES (?, ?)", put))
        return result;
    for (const auto& [key, value] : changes) {
        sqlite3_bind_text(put.get(), 1, key.data(), int(key.size()), SQLITE_STATIC);
        if (const auto* text = std::get_if<std::string>(&value)) {
            sqlite3_bind_text(put.get(), 2, text->data(), int(text->size()), SQLITE_STATIC);
        } else {
            sqlite3_bind_int(put.get(), 2, std::get<int32_t>(value));
        }
        if (const int result = sqlite3_step(put.get()); result != SQLITE_DONE) return result;
        sqlite3_reset(put.get());
    }
    return execute("COMMIT");
}

bool SqliteStore::commit(const engine::SettingValues& changes) {
    if (lockFile < 0) lock();
    const int result = write(changes);
    if (result != SQLITE_OK) {
        close();
        if (!failing)
            report("cannot save to " + file.string() + " (" + sqlite3_errstr(result) + "); will keep trying");
    }
    failing = result != SQLITE_OK;
    return !failing;
}

}  // namespace platform
