#include "harness/damaged_saves.h"

#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/sqlite_store.h"

namespace harness {
namespace {

std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The file at `path` once another program has run `sql` on it, all in the file, with no log beside it.
std::string changedBy(const std::filesystem::path& path, const std::string& sql) {
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    const int result = sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr);
    const std::string error = sqlite3_errmsg(database);
    sqlite3_close(database);
    if (result != SQLITE_OK) throw std::runtime_error(sql + ": " + error);
    return bytesOf(path);
}

// A sound SQLite file that holds something else than a save.
std::string anotherProgramsDatabase(const std::filesystem::path& path) {
    return changedBy(path, "CREATE TABLE photos(name, taken); INSERT INTO photos VALUES (1, 2)");
}

// The sound save as another program leaves it that has run `sql` on it.
std::string soundSaveChangedBy(const std::string& sound, const std::filesystem::path& path,
                               const std::string& sql) {
    for (const char* tail : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + tail);
    std::ofstream(path, std::ios::binary) << sound;
    return changedBy(path, sql);
}

}  // namespace

std::vector<DamagedSave> damagedSaves(const std::string& sound, const std::filesystem::path& scratch) {
    constexpr size_t kThirdPage = 8192;
    const auto changed = [&](const std::string& sql) {
        return soundSaveChangedBy(sound, scratch / "changed.db", sql);
    };
    // SQLite reads the table as the game's own, but the game never lists it so.
    const auto relisted = [&](const std::string& change) {
        return changed("PRAGMA writable_schema = ON; UPDATE sqlite_schema SET " + change +
                       " WHERE name = 'settings'");
    };
    const std::string forget = "BEGIN DELETE FROM settings WHERE key = 'N'; END";
    const std::string refuse = "BEGIN SELECT RAISE(ABORT, 'not now'); END";
    return {
        {"noise", "not a database, but long enough to be looked at"},
        {"one byte", sound.substr(0, 1)},
        {"another program's database", anotherProgramsDatabase(scratch / "other.db")},
        {"half of it", sound.substr(0, sound.size() / 2)},
        {"a header that asks for a newer version to write it", std::string(sound).replace(18, 1, 1, '\x09')},
        {"a page overwritten", std::string(sound).replace(kThirdPage, 600, 600, '\x55')},
        // What other programs may put into a sound save. None of it may run, nor make every save fail.
        {"a trigger that forgets the name at every save",
         changed("CREATE TRIGGER forget AFTER INSERT ON settings " + forget +
                 "; CREATE TRIGGER forgetAgain AFTER UPDATE ON settings " + forget)},
        {"a trigger that refuses every save",
         changed("CREATE TRIGGER refuse BEFORE INSERT ON settings " + refuse +
                 "; CREATE TRIGGER refuseAgain BEFORE UPDATE ON settings " + refuse)},
        {"a view in place of the table",
         changed("DROP TABLE settings; CREATE VIEW settings(key, value) AS VALUES ('MS1', 500)")},
        {"a virtual table in its place",
         changed("DROP TABLE settings; CREATE VIRTUAL TABLE settings USING fts5(key, value)")},
        {"a strict table of numbers",
         changed("DROP TABLE settings; "
                 "CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER) STRICT, WITHOUT ROWID")},
        {"a table of three columns",
         changed("DROP TABLE settings; "
                 "CREATE TABLE settings(key TEXT PRIMARY KEY, value, changed NOT NULL) WITHOUT ROWID")},
        {"another table beside it", changed("CREATE TABLE notes(text)")},
        {"an index", changed("CREATE INDEX byValue ON settings(value)")},
        {"the table listed as a TABLE", relisted("type = 'TABLE'")},
        {"the table listed by the name Settings", relisted("name = 'Settings'")},
        {"the table listed as one of the table SETTINGS", relisted("tbl_name = 'SETTINGS'")},
        {"a value longer than any the game writes",
         changed("INSERT OR REPLACE INTO settings VALUES ('N', printf('%.*c', " +
                 std::to_string(platform::kLongestSavedValue + 1) + ", 'x'))")}};
}

}  // namespace harness
