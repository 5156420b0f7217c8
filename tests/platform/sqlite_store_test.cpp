#include "platform/sqlite_store.h"

#include <gmock/gmock.h>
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

class Sqlite : public testing::Test {
protected:
    SqliteStore open() {
        return SqliteStore(file, [this](const std::string& line) { reports.push_back(line); });
    }

    harness::TemporaryFolder folder;
    std::filesystem::path file = folder.path / "mivu/save.db";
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
        "not a database, but long enough to be looked at", sound.substr(0, 1),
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

}  // namespace
