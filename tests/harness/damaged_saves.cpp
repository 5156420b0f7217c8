#include "harness/damaged_saves.h"

#include <sqlite3.h>

#include <fstream>
#include <iterator>

namespace harness {
namespace {

// A sound SQLite file that holds something else than a save.
std::string anotherProgramsDatabase(const std::filesystem::path& path) {
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    sqlite3_exec(database, "CREATE TABLE photos(name, taken); INSERT INTO photos VALUES (1, 2)", nullptr,
                 nullptr, nullptr);
    sqlite3_close(database);
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

std::vector<DamagedSave> damagedSaves(const std::string& sound, const std::filesystem::path& scratch) {
    constexpr size_t kThirdPage = 8192;
    return {
        {"noise", "not a database, but long enough to be looked at"},
        {"one byte", sound.substr(0, 1)},
        {"another program's database", anotherProgramsDatabase(scratch / "other.db")},
        {"half of it", sound.substr(0, sound.size() / 2)},
        {"a header that asks for a newer version to write it", std::string(sound).replace(18, 1, 1, '\x09')},
        {"a page overwritten", std::string(sound).replace(kThirdPage, 600, 600, '\x55')}};
}

}  // namespace harness
