#include "platform/sqlite_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <utility>

#include "platform/complain.h"
#include "platform/handle.h"
#include "platform/start_refused.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

using Statement = Handle<sqlite3_stmt, sqlite3_finalize>;

// Switching off triggers and views needs SQLite 3.35.
static_assert(SQLITE_VERSION_NUMBER >= 3035000, "SQLite is older than 3.35");

// The one table of a save, as `write` makes it. SQLite keeps the statement that made it in the file, without
// its `IF NOT EXISTS`.
constexpr std::string_view kTable = "settings(key TEXT PRIMARY KEY, value) WITHOUT ROWID";

// Reading may meet another program's commit or checkpoint for a moment. Only the start waits for that; a
// commit never waits, and is tried again later.
constexpr int kReadWaitMilliseconds = 500;

// SQLite's own default for its automatic checkpoint: about 4 MB of log.
constexpr int kLogPagesToFold = 1000;

// Where the file's header keeps `PRAGMA user_version`, big-endian.
constexpr sqlite3_int64 kUserVersionOffset = 60;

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

// A number too large for the game is its nearest end. Another program may have written a whole number as a
// real one, such as 5215000.0: that is the same number.
engine::SettingValue valueOf(const Statement& row, int column) {
    using Limits = std::numeric_limits<int32_t>;
    switch (sqlite3_column_type(row.get(), column)) {
        case SQLITE_INTEGER:
            return int32_t(
                std::clamp<int64_t>(sqlite3_column_int64(row.get(), column), Limits::min(), Limits::max()));
        case SQLITE_FLOAT:
            if (const double real = sqlite3_column_double(row.get(), column); real == std::trunc(real))
                return int32_t(std::clamp<double>(real, Limits::min(), Limits::max()));
            break;
        default: break;
    }
    return textOf(row, column);
}

// The first column of the first row; empty without one.
int queryText(sqlite3* database, const char* sql, std::string& text) {
    Statement query;
    if (const int result = prepare(database, sql, query)) return result;
    const int result = sqlite3_step(query.get());
    text = result == SQLITE_ROW ? textOf(query, 0) : "";
    return result == SQLITE_ROW || result == SQLITE_DONE ? SQLITE_OK : result;
}

int queryNumber(sqlite3* database, const char* sql, int32_t& number) {
    std::string text;
    const int result = queryText(database, sql, text);
    number = int32_t(std::strtoll(text.c_str(), nullptr, 10));
    return result;
}

// A plain error from our own fixed SQL means that the file's tables are not ours; a value longer than the
// game ever writes, that the file is not the game's.
bool meansDamage(int result) {
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR ||
           result == SQLITE_TOOBIG;
}

// As SQLite advises for a file that another program may have written. Nothing that the file holds can run:
// the game has no trigger or view, nor a function or virtual table in its table. Ordinary SQL cannot damage
// the file, a damaged page is found as it is read, where a page mapped into memory would be trusted, and
// no value can take a billion bytes.
int guard(sqlite3* database) {
    const std::pair<int, int> options[] = {{SQLITE_DBCONFIG_DEFENSIVE, 1},
                                           {SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
                                           {SQLITE_DBCONFIG_ENABLE_TRIGGER, 0},
                                           {SQLITE_DBCONFIG_ENABLE_VIEW, 0}};
    // Refused only by a library older than the one the game was built with: no fault of the file's.
    for (const auto& [option, value] : options) {
        if (sqlite3_db_config(database, option, value, nullptr) != SQLITE_OK) return SQLITE_MISUSE;
    }
    sqlite3_limit(database, SQLITE_LIMIT_LENGTH, kLongestSavedValue);
    return sqlite3_exec(database, "PRAGMA cell_size_check = ON; PRAGMA mmap_size = 0", nullptr, nullptr,
                        nullptr);
}

// The file must hold the game's table and nothing else (no trigger, view, index or other table, nor another
// form of that one), or nothing at all. Only SQLite's own list of what the file holds is read.
int checkTables(sqlite3* database, bool& none) {
    Statement objects;
    if (const int result = prepare(database, "SELECT type, name, tbl_name, sql FROM sqlite_schema", objects))
        return result;
    const std::string ours = "CREATE TABLE " + std::string(kTable);
    none = true;
    int result = SQLITE_OK;
    // SQLite itself refuses a file that lists the same table twice.
    while ((result = sqlite3_step(objects.get())) == SQLITE_ROW) {
        if (textOf(objects, 0) != "table" || textOf(objects, 1) != "settings" ||
            textOf(objects, 2) != "settings" || textOf(objects, 3) != ours)
            return SQLITE_CORRUPT;
        none = false;
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

// The save's number as the file itself holds it, whatever a log beside it says. Read through SQLite's own
// handle: closing another one would drop SQLite's locks on the file.
int32_t numberInFile(sqlite3* database) {
    sqlite3_file* opened = nullptr;
    unsigned char bytes[4] = {};
    sqlite3_file_control(database, "main", SQLITE_FCNTL_FILE_POINTER, &opened);
    if (!opened || !opened->pMethods ||
        opened->pMethods->xRead(opened, bytes, sizeof bytes, kUserVersionOffset) != SQLITE_OK) {
        return 0;
    }
    return int32_t(uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3]);
}

// The stamp a file is given at its next fold. Never 0, which is a file's from before the log.
int32_t nextNumber(int32_t number) {
    const auto next = int32_t(uint32_t(number) + 1);
    return next == 0 ? 1 : next;
}

// The system's error in the last call that failed on the log, or else on the file.
int lastSystemError(sqlite3* database) {
    for (const int which : {SQLITE_FCNTL_JOURNAL_POINTER, SQLITE_FCNTL_FILE_POINTER}) {
        sqlite3_file* opened = nullptr;
        int error = 0;
        sqlite3_file_control(database, "main", which, &opened);
        if (opened && opened->pMethods &&
            opened->pMethods->xFileControl(opened, SQLITE_FCNTL_LAST_ERRNO, &error) == SQLITE_OK &&
            error != 0)
            return error;
    }
    return 0;
}

// A file name as SQLite's URI form reads it.
std::string uriOf(const fs::path& file) {
    std::string uri = "file:";
    for (const char letter : file.string()) {
        if (letter == '%' || letter == '?' || letter == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(letter));
            uri += escaped;
        } else {
            uri += letter;
        }
    }
    return uri;
}

int countLog(void* pages, sqlite3*, const char*, int count) {
    *static_cast<int*>(pages) = count;
    return SQLITE_OK;
}

fs::path unusedName(const std::string& stem, const std::string& tail) {
    fs::path name = stem + tail;
    for (int number = 2; fs::exists(name); ++number) name = stem + std::to_string(number) + tail;
    return name;
}

}  // namespace

SqliteStore::SqliteStore(fs::path file, Reporter report)
    : file(std::move(file)),
      log(this->file.string() + "-wal"),
      report(report ? std::move(report) : complain) {
    lock();
}

SqliteStore::~SqliteStore() {
    if (logging) foldLog();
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
    throw StartRefused(Refusal::AlreadyRunning, "the game is already running on the save " + file.string());
}

int SqliteStore::open() {
    if (database) return SQLITE_OK;
    const int result =
        sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result != SQLITE_OK) return result;
    // Only this store folds the log into the file, once it has seen that the log is the file's own; closing
    // then leaves both as they are, so a damaged save is set aside with the bytes it had.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Replaces SQLite's automatic checkpoint, which would cost a commit two more syncs.
    sqlite3_wal_hook(database, countLog, &logPages);
    // The locking stays SQLite's usual, so that a backup can read the save, log and all, while the game runs.
    const int guarded = guard(database);
    if (guarded != SQLITE_OK) close();
    return guarded;
}

// Where the folder cannot be written to. SQLite reads a log only beside its index, which it cannot make
// there; without a log, the file alone is the save.
int SqliteStore::openToRead() {
    if (database) return SQLITE_OK;
    std::error_code error;
    const bool logThere = fs::file_size(log, error) > 0 && !error;
    const std::string uri = uriOf(file) + (logThere ? "?mode=ro" : "?immutable=1");
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    if (const int result = sqlite3_open_v2(uri.c_str(), &database, flags, nullptr)) return result;
    const int guarded = guard(database);
    if (guarded != SQLITE_OK) close();
    return guarded;
}

// Also rolls back a transaction that is still open.
void SqliteStore::close() {
    sqlite3_close(std::exchange(database, nullptr));
    logging = false;
}

int SqliteStore::execute(const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

int SqliteStore::read(engine::SettingValues& values) {
    if (const int result = readOnly ? openToRead() : open()) return result;
    sqlite3_busy_timeout(database, kReadWaitMilliseconds);
    const int result = readOpened(values);
    sqlite3_busy_timeout(database, 0);
    return result;
}

int SqliteStore::readOpened(engine::SettingValues& values) {
    // Before the integrity check, which works out whatever constraints and indexed expressions the file's
    // tables declare: they must be the game's, which has none.
    bool noTable = false;
    if (const int result = checkTables(database, noTable)) return result;
    std::string answer;
    if (const int result = queryText(database, "PRAGMA integrity_check(1)", answer)) return result;
    if (answer != "ok") return SQLITE_CORRUPT;
    // A log left beside the file by another save, or by this one before its last fold, would otherwise be
    // read as the file's own. The last commit of a log may have stamped the file's next number, and not
    // been folded yet.
    int32_t numberRead = 0;
    if (const int result = queryNumber(database, "PRAGMA user_version", numberRead)) return result;
    const int32_t stamp = numberInFile(database);
    if (numberRead != stamp && numberRead != nextNumber(stamp)) return SQLITE_CORRUPT;
    // One wrong byte in the header makes SQLite refuse, for ever, to write to a file that it can read.
    if (!readOnly && sqlite3_db_readonly(database, "main") == 1 && access(file.c_str(), W_OK) == 0)
        return SQLITE_CORRUPT;
    // A process that died in its very first commit leaves a sound file with no table.
    if (noTable) return SQLITE_OK;

    Statement rows;
    if (const int result = prepare(database, "SELECT key, value FROM settings", rows)) return result;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) values[textOf(rows, 0)] = valueOf(rows, 1);
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

engine::SettingValues SqliteStore::load() {
    const auto unreadable = [this](const std::string& why) {
        return StartRefused(Refusal::UnreadableSave, "cannot read the save " + file.string() + ": " + why);
    };
    kept = engine::KeptAside::Nothing;
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (!fs::status_known(status)) throw unreadable(error.message());
    if (!fs::is_regular_file(status)) return {};

    engine::SettingValues values;
    const auto readFile = [&] {
        values.clear();
        // SQLite takes a file of one byte for an empty one.
        return fs::file_size(file) == 1 ? SQLITE_NOTADB : read(values);
    };
    int result = readFile();
    if (result != SQLITE_OK && !meansDamage(result)) {
        // A folder that cannot be written to, or a full disk: the game plays on from what is there, and the
        // first commit reports that it cannot save.
        close();
        readOnly = true;
        if (const int again = readFile(); again == SQLITE_OK || meansDamage(again)) result = again;
    }
    fs::path logAside = log;
    if (meansDamage(result) && fs::exists(log)) {
        // Perhaps only the log is bad: the file alone then holds every commit up to its last checkpoint.
        close();
        logAside = setLogAside();
        result = readFile();
        if (result == SQLITE_OK) {
            kept = engine::KeptAside::Log;
            report(
                "the save's log was not its own, or older than the save, so it is left out; it is kept as " +
                logAside.string());
        }
    }
    if (result == SQLITE_OK) {
        // At the start, rather than in the first commit: the conversion of a save from before the log, the
        // checkpoint, and the folder's sync that SQLite makes along with the first sync of a log.
        // A folder that cannot be written to is reported by the first commit.
        if (!readOnly && useLog() == SQLITE_OK && foldLog() == SQLITE_OK) syncLog();
        return values;
    }
    close();
    if (!meansDamage(result)) throw unreadable(sqlite3_errstr(result));
    setAside(logAside);
    return {};
}

// A log that is the file's own and whole, and written with a sync in every commit, keeps every commit whole
// through a kill or a power cut, and costs a commit one sync; two when it starts the log afresh.
int SqliteStore::useLog() {
    if (logging) return SQLITE_OK;
    std::string mode;
    if (const int result = queryText(database, "PRAGMA journal_mode", mode)) return result;
    if (const int result = queryNumber(database, "PRAGMA user_version", number)) return result;
    if (mode != "wal") {
        // The file is given its number before any log holds a page of it.
        while (number == 0) sqlite3_randomness(sizeof number, &number);
        const std::string numbering = "PRAGMA user_version = " + std::to_string(number);
        if (const int result = execute(numbering.c_str())) return result;
        if (const int result = queryText(database, "PRAGMA journal_mode = WAL", mode)) return result;
        if (mode != "wal") return SQLITE_CANTOPEN;
    }
    logging = true;
    return execute("PRAGMA synchronous = FULL");
}

// Moves what the log holds into the file and empties the log: two syncs, of the log and of the file. The
// file is stamped anew on the way, so that no log written before can pass for its own.
int SqliteStore::foldLog() {
    if (const int32_t next = nextNumber(numberInFile(database)); number != next) {
        // Without a sync of its own: the checkpoint syncs the log before it writes the file.
        const std::string stamp =
            "PRAGMA synchronous = NORMAL; PRAGMA user_version = " + std::to_string(next) +
            "; PRAGMA synchronous = FULL";
        if (const int result = execute(stamp.c_str())) return result;
        number = next;
    }
    const int result =
        sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (result == SQLITE_OK) logPages = 0;
    return result;
}

int SqliteStore::syncLog() {
    sqlite3_file* opened = nullptr;
    sqlite3_file_control(database, "main", SQLITE_FCNTL_JOURNAL_POINTER, &opened);
    return opened && opened->pMethods ? opened->pMethods->xSync(opened, SQLITE_SYNC_NORMAL) : SQLITE_OK;
}

fs::path SqliteStore::setLogAside() {
    const fs::path aside = unusedName(file.string() + ".stray", "-wal");
    std::error_code error;
    fs::rename(log, aside, error);
    if (error)
        throw StartRefused(Refusal::DamagedSaveCannotBeMoved,
                           "the log of the save " + file.string() + " cannot be moved aside");
    return aside;
}

void SqliteStore::setAside(const fs::path& logAside) {
    const std::string aside = unusedName(file.string() + ".damaged", "").string();
    std::error_code error;
    fs::rename(file, aside, error);
    if (error)
        throw StartRefused(Refusal::DamagedSaveCannotBeMoved,
                           "the save " + file.string() + " is damaged, and cannot be moved aside");
    fs::rename(logAside, aside + "-wal", error);
    fs::rename(file.string() + "-journal", aside + "-journal", error);
    kept = engine::KeptAside::Save;
    report("the save was damaged, so a new game starts; the old file is kept as " + aside);
}

int SqliteStore::write(const engine::SettingValues& changes) {
    if (const int result = open()) return result;
    if (const int result = useLog()) return result;
    // A commit that finds the log long folds it into the file. Its own sync is then left out: the checkpoint
    // syncs the log first, and that makes the commit as durable as its own sync would.
    const bool fold = logPages >= kLogPagesToFold;
    if (const int result = execute(fold ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL"))
        return result;
    // Every commit writes page 1 with the save's number, so a log with none of it cannot pass for this one's.
    // One that folds stamps the file anew, as every fold does.
    const int32_t stamp = fold ? nextNumber(numberInFile(database)) : number;
    const std::string begin = "BEGIN IMMEDIATE; PRAGMA user_version = " + std::to_string(stamp) +
                              "; CREATE TABLE IF NOT EXISTS " + std::string(kTable);
    if (const int result = execute(begin.c_str())) return result;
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
    if (const int result = execute("COMMIT")) return result;
    number = stamp;
    if (!fold || foldLog() == SQLITE_OK) return SQLITE_OK;
    // The checkpoint may have failed before its sync of the log.
    return syncLog();
}

bool SqliteStore::commit(const engine::SettingValues& changes) {
    if (lockFile < 0) lock();
    // A save read where nothing could be written is tried for writing anew, in case that has changed.
    if (std::exchange(readOnly, false)) close();
    const int result = write(changes);
    trouble = troubleOf(result, lastSystemError(database));
    if (result != SQLITE_OK) {
        close();
        if (!failing)
            report("cannot save to " + file.string() + " (" + sqlite3_errstr(result) + "); will keep trying");
    }
    failing = result != SQLITE_OK;
    return !failing;
}

}  // namespace platform
