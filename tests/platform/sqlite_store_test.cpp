#include "platform/sqlite_store.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>

#include "baker/sources.h"
#include "harness/fakes.h"

namespace {

using engine::SettingValues;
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

SettingValues with(SettingValues values, const SettingValues& changes) {
    for (const auto& [key, value] : changes) values[key] = value;
    return values;
}

class Sqlite : public testing::Test {
protected:
    SqliteStore open() {
        return SqliteStore(file, [this](const std::string& line) { reports.push_back(line); });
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
        EXPECT_THROW(open(), std::runtime_error);
    }
    EXPECT_EQ(open().load(), values);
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
    const std::string sound = art::readSource(file);
    const std::string damaged[] = {
        "not a database, but long enough to be looked at",
        sound.substr(0, 1),
        sqliteFile(folder.path / "other.db",
                   "CREATE TABLE photos(name, taken); INSERT INTO photos VALUES (1, 2)"),
        sound.substr(0, sound.size() / 2),
        std::string(sound).replace(18, 1, 1, '\x09'),  // the version needed to write it
        std::string(sound).replace(8192, 600, 600, '\x55')};
    for (const std::string& bytes : damaged) {
        art::writeFile(file, bytes);
        reports.clear();
        SqliteStore store = open();
        EXPECT_TRUE(store.load().empty());
        EXPECT_TRUE(store.commit({{"new", 1}}));
        ASSERT_EQ(reports.size(), 1U);
        EXPECT_EQ(art::readSource(reports[0].substr(reports[0].find('/'))), bytes);
    }
    EXPECT_EQ(art::readSource(file.string() + ".damaged"), damaged[0]);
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
