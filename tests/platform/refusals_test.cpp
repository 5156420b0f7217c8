#include <gmock/gmock.h>

#include <sqlite3.h>

#include "baker/sources.h"
#include "harness/fakes.h"
#include "harness/read_only_folder.h"
#include "platform/sqlite_store.h"
#include "platform/start_refused.h"

namespace {

namespace fs = std::filesystem;

void unheard(const std::string& /*line*/) {}

// The file and the log of a save as a process killed right after a commit leaves them.
std::pair<std::string, std::string> killedSave(const fs::path& file, int gold) {
    platform::SqliteStore store(file, unheard);
    store.load();
    store.commit({{"MS1", gold}});
    return {art::readSource(file), art::readSource(file.string() + "-wal")};
}

// A save, closed, into which another program then put a value longer than any the game writes.
std::string withTooLongValue(const fs::path& file) {
    platform::SqliteStore(file, unheard).commit({{"MS1", 100}});
    sqlite3* editor = nullptr;
    sqlite3_open(file.c_str(), &editor);
    const std::string insert = "INSERT INTO settings VALUES ('N', printf('%.*c', " +
                               std::to_string(platform::kLongestSavedValue + 1) + ", 'x'))";
    EXPECT_EQ(sqlite3_exec(editor, insert.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(editor);
    return art::readSource(file);
}

// A damaged save is set aside for a new game, or a stray log for the file alone, only where its folder can
// be written to; elsewhere the game cannot start, and says why in words of their own. Nothing is touched.
TEST(Refusals, ADamagedSaveThatCannotBeMovedAsideHasWordsOfItsOwn) {
    const harness::TemporaryFolder home;
    const fs::path file = home.path / "mivu/save.db";
    const fs::path log = file.string() + "-wal";
    const std::string soundFile = killedSave(home.path / "one/save.db", 100).first;
    const std::string strayLog = killedSave(home.path / "other/save.db", 200).second;
    const std::string tooLong = withTooLongValue(home.path / "edited/save.db");
    const struct {
        const char* what;
        std::string file;
        std::string log;  // none if empty
    } saves[] = {
        {"a damaged file", "not a database, but long enough to be looked at", ""},
        {"a log of another save", soundFile, strayLog},
        // Read there as the file alone, as the index of a log cannot be made there.
        {"a value longer than any the game writes", tooLong, ""},
    };
    for (const auto& [what, bytes, logBytes] : saves) {
        SCOPED_TRACE(what);
        fs::remove_all(file.parent_path());
        fs::create_directories(file.parent_path());
        art::writeFile(file, bytes);
        if (!logBytes.empty()) {
            art::writeFile(log, logBytes);
            // A reader leaves the log as it is, and its index beside it, which SQLite needs to read it.
            sqlite3* reader = nullptr;
            sqlite3_open(file.c_str(), &reader);
            sqlite3_exec(reader, "SELECT 1 FROM settings", nullptr, nullptr, nullptr);
            sqlite3_db_config(reader, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            sqlite3_close(reader);
        }
        const harness::ReadOnlyFolder readOnly(file.parent_path());
        if (!readOnly.mounted) GTEST_SKIP() << "no folder can be made read-only here";
        platform::SqliteStore store(file, unheard);
        EXPECT_THAT([&] { store.load(); },
                    testing::Throws<platform::StartRefused>(testing::Field(
                        &platform::StartRefused::why, platform::Refusal::DamagedSaveCannotBeMoved)));
        EXPECT_EQ(art::readSource(file), bytes);
        if (!logBytes.empty()) {
            EXPECT_EQ(art::readSource(log), logBytes);
        }
    }
}

}  // namespace
