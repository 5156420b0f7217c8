#include "platform/sqlite_store.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>
#include <optional>

#include "baker/sources.h"
#include "engine/settings.h"
#include "harness/damaged_saves.h"
#include "harness/fakes.h"
#include "harness/read_only_folder.h"
#include "harness/save_lock.h"
#include "platform/sqlite_calls.h"
#include "platform/start_refused.h"

namespace {

using engine::SettingValues;
using harness::ReadOnlyFolder;
using platform::SqliteStore;

// While it lives, no file of this process can grow past a size: a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limit{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

SettingValues manyValues(int value) {
    SettingValues values;
    for (int key = 0; key < 1500; ++key) values["key" + std::to_string(key)] = value;
    return values;
}

// The bytes of an SQLite file made by `sql`, in the old rollback journal unless it says otherwise.
std::string sqliteFile(const std::filesystem::path& path, const char* sql) {
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(database);
    return art::readSource(path);
}

// The log that another program leaves once it has run `sql` on a copy of the save `file`, put at `path`.
std::string logLeftBy(const std::filesystem::path& path, const std::string& file, const std::string& sql) {
    std::filesystem::create_directories(path.parent_path());
    art::writeFile(path, file);
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(database);
    return art::readSource(path.string() + "-wal");
}

SettingValues with(SettingValues values, const SettingValues& changes) {
    for (const auto& [key, value] : changes) values[key] = value;
    return values;
}

class Sqlite : public testing::Test {
protected:
    SqliteStore open() {
        return SqliteStore(file, [this](const std::string& line) { reports.push_back(line); });
    }

    // The save and its log as a process killed at this moment would leave them.
    std::pair<std::string, std::string> onDisk() const {
        return {art::readSource(file), art::readSource(log)};
    }

    void putBack(const std::pair<std::string, std::string>& disk) const {
        art::writeFile(file, disk.first);
        art::writeFile(log, disk.second);
        std::filesystem::remove(file.string() + "-shm");
    }

    // The file that a report names, as it is now.
    static std::string bytesNamed(const std::string& report) {
        return art::readSource(report.substr(report.find('/')));
    }

    harness::TemporaryFolder folder;
    std::filesystem::path file = folder.path / "mivu/save.db";
    std::string log = file.string() + "-wal";
    std::vector<std::string> reports;
};

TEST_F(Sqlite, KeepsValuesAndTheirTypesAndRefusesASecondCopy) {
    const SettingValues values{{"low", INT32_MIN}, {"N", "Маша'); --"}, {"N2", "007"}, {"'", ""}};
    {
        SqliteStore store = open();
        EXPECT_TRUE(store.load().empty());
        EXPECT_TRUE(store.commit(values));
        EXPECT_THAT([&] { open(); }, testing::Throws<platform::StartRefused>(testing::Field(
                                         &platform::StartRefused::why, platform::Refusal::AlreadyRunning)));
    }
    EXPECT_EQ(open().load(), values);
    EXPECT_TRUE(reports.empty());
}

// As another program may write them into the game's table: a whole number as a real one is that number, any
// other real stays the text it reads as, which the game takes for no number.
TEST_F(Sqlite, AWholeNumberWrittenAsARealOneReadsAsThatNumber) {
    std::filesystem::create_directories(file.parent_path());
    sqliteFile(file,
               "CREATE TABLE settings(key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
               "INSERT INTO settings VALUES ('whole', 5215000.0), ('negative', -3.0), ('large', 1e30),"
               "('small', -1e30), ('part', 12.5), ('text', '12'), ('none', NULL)");
    const SettingValues read = open().load();
    EXPECT_EQ(read, (SettingValues{{"whole", 5215000},
                                   {"negative", -3},
                                   {"large", INT32_MAX},
                                   {"small", INT32_MIN},
                                   {"part", "12.5"},
                                   {"text", "12"},
                                   {"none", ""}}));
    EXPECT_TRUE(reports.empty());
}

TEST_F(Sqlite, ACommitThatRunsOutOfRoomAnywhereLeavesTheOldValuesAndIsReportedOnce) {
    SqliteStore store = open();
    const SettingValues before = manyValues(1);
    const SettingValues after = manyValues(1 << 30);
    ASSERT_TRUE(store.commit(before));
    int failures = 0;
    for (rlim_t room = 0;; room += 2048, ++failures) {
        if (const FullDisk full(room); store.commit(after)) break;
        EXPECT_EQ(store.lastTrouble(), platform::SaveTrouble::DiskFull) << room;
        ASSERT_EQ(store.load(), before) << room;
    }
    EXPECT_GT(failures, 5);
    EXPECT_EQ(store.load(), after);
    EXPECT_THAT(reports, testing::ElementsAre(testing::HasSubstr("cannot save")));
}

TEST_F(Sqlite, ASaveThatCannotBeReachedIsNotTakenForNone) {
    SqliteStore store = open();
    // A link to itself stops even root, whom a locked folder would not.
    std::filesystem::create_symlink(file, file);
    EXPECT_THROW(store.load(), std::runtime_error);
}

TEST_F(Sqlite, ADamagedFileIsSetAsideWithItsBytes) {
    open().commit(manyValues(1));
    const std::vector<harness::DamagedSave> damaged =
        harness::damagedSaves(art::readSource(file), folder.path);
    for (const auto& [what, bytes] : damaged) {
        SCOPED_TRACE(what);
        art::writeFile(file, bytes);
        reports.clear();
        SqliteStore store = open();
        EXPECT_TRUE(store.load().empty());
        EXPECT_EQ(store.keptAside(), engine::KeptAside::Save);
        EXPECT_TRUE(store.commit({{"new", 1}}));
        // On to the next row, whichever fails.
        EXPECT_THAT(reports, testing::ElementsAre(testing::HasSubstr("damaged")));
        if (store.keptAside() == engine::KeptAside::Save && reports.size() == 1) {
            EXPECT_TRUE(bytesNamed(reports[0]) == bytes);
        }
    }
    EXPECT_EQ(art::readSource(file.string() + ".damaged"), damaged[0].bytes);
}

// The first column of the first row that `sql` finds in a file left as it is, with no log beside it.
std::string firstIn(const std::filesystem::path& path, const char* sql) {
    sqlite3* database = nullptr;
    sqlite3_open_v2(("file:" + path.string() + "?immutable=1").c_str(), &database,
                    SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    sqlite3_stmt* query = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(database, sql, -1, &query, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    std::string text = "no row";
    if (sqlite3_step(query) == SQLITE_ROW) {
        const auto* found = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        text = found ? found : "null";
    }
    sqlite3_finalize(query);
    sqlite3_close(database);
    return text;
}

// Another program's trigger that would forget the child's name at every save, and note that it ran, whether
// it was in the file when the game started or put there while the game played: it never runs. Such a file
// is set aside at the start, and the new game keeps the name.
TEST_F(Sqlite, ATriggerOfAnotherProgramsNeverRuns) {
    const char* trigger =
        "CREATE TABLE ran(key); "
        "CREATE TRIGGER forget AFTER INSERT ON settings "
        "BEGIN INSERT INTO ran VALUES (new.key); DELETE FROM settings WHERE key = 'N'; END";
    const SettingValues named{{"N", "Маша"}, {"MS1", 500}};
    const SettingValues renamed{{"N", "Даша"}, {"MS1", 400}};
    for (const bool whilePlaying : {false, true}) {
        SCOPED_TRACE(whilePlaying ? "put there while the game plays" : "in the file at the start");
        std::filesystem::remove_all(file.parent_path());
        open().commit(named);
        if (!whilePlaying) sqliteFile(file, trigger);
        {
            SqliteStore store = open();
            store.load();
            if (whilePlaying) sqliteFile(file, trigger);
            EXPECT_TRUE(store.commit(renamed));
        }
        SqliteStore store = open();
        EXPECT_EQ(store.load(), whilePlaying ? SettingValues{} : renamed);
        EXPECT_EQ(store.keptAside(), whilePlaying ? engine::KeptAside::Save : engine::KeptAside::Nothing);
        const std::filesystem::path aside = file.string() + ".damaged";
        EXPECT_EQ(firstIn(aside, "SELECT value FROM settings WHERE key = 'N'"),
                  whilePlaying ? "Даша" : "Маша");
        EXPECT_EQ(firstIn(aside, "SELECT count(*) FROM ran"), "0");
    }
}

// A killed game leaves its last commits in the log. Whatever else lies there instead, the file's own
// commits stay.
TEST_F(Sqlite, ASaveOpensWithEveryCommitOfItsOwnLogAndNoneOfAnotherLog) {
    // Of one size in the file, so that the other save's pages fit this one's.
    const SettingValues before = manyValues(5);
    const SettingValues bought{{"IO12", 1}, {"MS1", 400}};
    const SettingValues boughtAgain{{"IO40", 1}, {"MS1", 100}};
    const auto playUntilKilled = [&](const std::filesystem::path& save, const SettingValues& start) {
        SqliteStore(save).commit(start);
        SqliteStore store(save);
        store.load();
        store.commit(bought);
        const std::string logAfterOne = art::readSource(save.string() + "-wal");
        store.commit(boughtAgain);
        return std::tuple(art::readSource(save), logAfterOne, art::readSource(save.string() + "-wal"));
    };
    const auto [sound, logAfterOne, logAfterTwo] = playUntilKilled(file, before);
    const std::string otherLog = std::get<2>(playUntilKilled(folder.path / "other/save.db", manyValues(6)));
    const std::string tooLongLog =
        logLeftBy(folder.path / "edited/save.db", sound,
                  "INSERT OR REPLACE INTO settings VALUES ('N', printf('%.*c', " +
                      std::to_string(platform::kLongestSavedValue + 1) + ", 'x'))");
    ASSERT_GT(logAfterTwo.size(), logAfterOne.size());
    const SettingValues afterOne = with(before, bought);

    const struct {
        const char* log;
        std::string bytes;
        SettingValues found;
        bool keptAside;
    } cases[] = {
        {"whole", logAfterTwo, with(afterOne, boughtAgain), false},
        {"torn in its last commit", logAfterTwo.substr(0, (logAfterOne.size() + logAfterTwo.size()) / 2),
         afterOne, false},
        {"empty", "", before, false},
        {"garbage", std::string(9000, '\x3c'), before, false},
        {"of another save", otherLog, before, true},
        {"with a value longer than any the game writes", tooLongLog, before, true},
    };
    for (const auto& [what, bytes, found, keptAside] : cases) {
        SCOPED_TRACE(what);
        std::filesystem::remove_all(file.parent_path());
        std::filesystem::create_directories(file.parent_path());
        art::writeFile(file, sound);
        art::writeFile(log, bytes);
        reports.clear();
        {
            SqliteStore store = open();
            EXPECT_EQ(store.load(), found);
            EXPECT_TRUE(store.commit({{"new", 1}}));
        }
        EXPECT_EQ(open().load(), with(found, {{"new", 1}}));
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged"));
        if (keptAside) {
            ASSERT_EQ(reports.size(), 1U);
            EXPECT_EQ(art::readSource(reports[0].substr(reports[0].find('/'))), bytes);
        } else {
            EXPECT_TRUE(reports.empty()) << reports[0];
        }
    }
}

// Its file then holds no table at all, which is the game's and no other program's.
TEST_F(Sqlite, AGameKilledInItsVeryFirstCommitStartsAgainWithNothingSetAside) {
    std::pair<std::string, std::string> killed;
    {
        SqliteStore store = open();
        store.load();
        ASSERT_TRUE(store.commit({{"MS1", 500}}));
        killed = onDisk();
    }
    killed.second.resize(killed.second.size() / 2);
    putBack(killed);
    {
        SqliteStore store = open();
        EXPECT_TRUE(store.load().empty());
        EXPECT_EQ(store.keptAside(), engine::KeptAside::Nothing);
        EXPECT_TRUE(store.commit({{"MS1", 400}}));
    }
    EXPECT_EQ(open().load(), (SettingValues{{"MS1", 400}}));
    EXPECT_TRUE(reports.empty()) << reports[0];
}

TEST_F(Sqlite, EveryCommitIsSyncedToDiskOnceOrTwice) {
    const harness::SqliteCalls counter;
    SqliteStore store = open();
    store.load();
    store.commit(manyValues(1));
    for (int purchase = 0; purchase < 5; ++purchase) {
        const int before = counter.syncs();
        ASSERT_TRUE(store.commit({{"IO12", purchase}, {"MS1", 400 - purchase}}));
        EXPECT_THAT(counter.syncs() - before, testing::AllOf(testing::Ge(1), testing::Le(2))) << purchase;
    }
}

TEST_F(Sqlite, ADamagedFileIsSetAsideWithTheLogItWasKilledWith) {
    open().commit(manyValues(1));
    std::pair<std::string, std::string> killed;
    {
        SqliteStore store = open();
        store.load();
        store.commit({{"key1", 2}});
        killed = onDisk();
    }
    ASSERT_FALSE(killed.second.empty());
    // Where the last commit did not write.
    killed.first.replace(killed.first.size() / 2, 600, 600, '\x55');
    putBack(killed);
    {
        SqliteStore store = open();
        EXPECT_TRUE(store.load().empty());
        EXPECT_TRUE(store.commit({{"new", 1}})) << (reports.empty() ? "" : reports.back());
    }
    EXPECT_EQ(art::readSource(file.string() + ".damaged-wal"), killed.second);
    EXPECT_EQ(open().load(), (SettingValues{{"new", 1}}));
}

// A folder restored from a backup, or synced from elsewhere, may bring back a log older than the file.
TEST_F(Sqlite, ALogFromBeforeTheLastFoldIsSetAsideAndTheNewerPurchaseKept) {
    const SettingValues shoes{{"CL7", 1}, {"MS1", 300}};
    const SettingValues kitchen{{"IO40", 1}, {"MS1", 100}};
    for (const bool closedCleanly : {true, false}) {
        SCOPED_TRACE(closedCleanly ? "the newer game was closed" : "the newer game was killed");
        std::filesystem::remove_all(file.parent_path());
        reports.clear();
        std::pair<std::string, std::string> firstKilled;
        {
            SqliteStore store = open();
            store.load();
            store.commit(shoes);
            firstKilled = onDisk();
        }
        putBack(firstKilled);
        SettingValues newest = shoes;
        std::pair<std::string, std::string> secondKilled;
        {
            SqliteStore store = open();
            EXPECT_EQ(store.load(), shoes);
            store.commit(kitchen);
            secondKilled = onDisk();
        }
        if (closedCleanly) {
            newest = with(shoes, kitchen);
            art::writeFile(log, firstKilled.second);
        } else {
            putBack({secondKilled.first, firstKilled.second});
        }
        SqliteStore store = open();
        EXPECT_EQ(store.load(), newest);
        EXPECT_EQ(store.keptAside(), engine::KeptAside::Log);
        ASSERT_EQ(reports.size(), 1U);
        EXPECT_EQ(bytesNamed(reports[0]), firstKilled.second);
    }
}

// A backup that reads while a commit folds the log keeps the fold from ending: the log's last commit has then
// stamped the file's next number, and is the file's own all the same.
TEST_F(Sqlite, ACommitWhoseFoldABackupHeldUpIsKeptThroughAKill) {
    // More than the log holds before a commit folds it.
    const SettingValues large{{"large", std::string(size_t(5) << 20, 'x')}};
    const SettingValues bought{{"IO12", 1}, {"MS1", 400}};
    open().commit(manyValues(1));
    std::pair<std::string, std::string> killed;
    {
        SqliteStore store = open();
        store.load();
        ASSERT_TRUE(store.commit(large));
        sqlite3* backup = nullptr;
        sqlite3_open(file.c_str(), &backup);
        ASSERT_EQ(sqlite3_exec(backup, "BEGIN; SELECT count(*) FROM settings", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        ASSERT_TRUE(store.commit(bought));
        killed = onDisk();
        sqlite3_close(backup);
    }
    ASSERT_FALSE(killed.second.empty()) << "the fold was not held up";
    putBack(killed);
    SqliteStore store = open();
    EXPECT_EQ(store.load(), with(with(manyValues(1), large), bought));
    EXPECT_EQ(store.keptAside(), engine::KeptAside::Nothing);
    EXPECT_TRUE(reports.empty()) << reports[0];
}

// Only the start waits for another program's lock, and only for a moment.
TEST_F(Sqlite, ALockHeldByAnotherProgramFailsACommitAtOnceAndNotForGood) {
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "over a save, which the start read" : "with no save");
        std::filesystem::remove_all(file.parent_path());
        if (saved) open().commit({{"MS1", 600}});
        const harness::SqliteCalls calls;
        SqliteStore store = open();
        store.load();
        ASSERT_TRUE(store.commit({{"MS1", 500}}));
        {
            const harness::SaveLock other(file);
            EXPECT_FALSE(store.commit({{"MS1", 400}}));
            EXPECT_TRUE(store.wasBusy());
        }
        EXPECT_EQ(calls.waits(), 0) << "the commit waited for the lock";
        EXPECT_TRUE(store.commit({{"MS1", 400}}));
        EXPECT_EQ(store.load(), (SettingValues{{"MS1", 400}}));
    }
}

// As a save copied from elsewhere, or on a disk that was remounted read-only.
TEST_F(Sqlite, AFolderThatCannotBeWrittenToIsPlayedFromAndNothingIsSaved) {
    const SettingValues closed = manyValues(1);
    const SettingValues bought{{"IO12", 1}, {"MS1", 400}};
    open().commit(closed);
    std::pair<std::string, std::string> killed;
    {
        SqliteStore store = open();
        store.load();
        store.commit(bought);
        killed = onDisk();
    }
    for (const bool withLog : {false, true}) {
        SCOPED_TRACE(withLog ? "the file, its log and the log's index" : "only the file");
        std::filesystem::remove_all(file.parent_path());
        std::filesystem::create_directories(file.parent_path());
        if (withLog) {
            putBack(killed);
            // Leaves the log as it was, and its index beside it.
            sqlite3* reader = nullptr;
            sqlite3_open(file.c_str(), &reader);
            sqlite3_exec(reader, "SELECT 1 FROM settings", nullptr, nullptr, nullptr);
            sqlite3_db_config(reader, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            sqlite3_close(reader);
        } else {
            art::writeFile(file, killed.first);
            art::writeFile(log, killed.second);
            SqliteStore(file).load();
            std::filesystem::remove(log);
            std::filesystem::remove(file.string() + "-shm");
            std::filesystem::remove(file.string() + ".lock");
        }
        const ReadOnlyFolder readOnly(file.parent_path());
        if (!readOnly.mounted) GTEST_SKIP() << "no folder can be made read-only here";
        reports.clear();
        SqliteStore store = open();
        engine::Settings settings(store);
        EXPECT_EQ(store.load(), with(closed, bought));
        settings.setInt("MS1", 1);
        settings.flush();
        settings.commitAll();
        EXPECT_EQ(store.lastTrouble(), platform::SaveTrouble::Unwritable);
        EXPECT_EQ(settings.takeNotice(), engine::SaveNotice::NotSaving);
        EXPECT_THAT(reports, testing::ElementsAre(testing::HasSubstr("cannot save")));
    }
}

// As a disk that was read-only at the start, and writable again by the first commit.
TEST_F(Sqlite, AFolderThatCanBeWrittenToAgainIsSavedToAtOnce) {
    const SettingValues closed{{"MS1", 100}};
    const SettingValues bought{{"IO12", 1}, {"MS1", 400}};
    open().commit(closed);
    // The file alone, as a clean exit leaves it: SQLite cannot read it without making an index beside it.
    std::filesystem::remove(log);
    std::filesystem::remove(file.string() + "-shm");
    {
        SqliteStore store = open();
        std::optional<ReadOnlyFolder> readOnly(std::in_place, file.parent_path());
        if (!readOnly->mounted) GTEST_SKIP() << "no folder can be made read-only here";
        EXPECT_EQ(store.load(), closed);
        readOnly.reset();
        EXPECT_TRUE(store.commit(bought));
    }
    EXPECT_EQ(open().load(), with(closed, bought));
}

TEST_F(Sqlite, ASaveFromBeforeTheLogOpensAndThenSavesThroughIt) {
    std::filesystem::create_directories(file.parent_path());
    sqliteFile(
        file,
        "PRAGMA journal_mode = TRUNCATE; CREATE TABLE settings(key TEXT PRIMARY KEY, value) WITHOUT ROWID; "
        "INSERT INTO settings VALUES ('MS1', 700)");
    ASSERT_TRUE(std::filesystem::exists(file.string() + "-journal"));
    {
        SqliteStore store = open();
        EXPECT_EQ(store.load(), (SettingValues{{"MS1", 700}}));
        EXPECT_TRUE(store.commit({{"IO12", 1}}));
        EXPECT_TRUE(std::filesystem::exists(log));
    }
    EXPECT_EQ(open().load(), (SettingValues{{"MS1", 700}, {"IO12", 1}}));
    EXPECT_TRUE(reports.empty());
}

}  // namespace
