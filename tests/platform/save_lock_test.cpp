#include <gmock/gmock.h>
#include <sqlite3.h>

#include <chrono>

#include "harness/game.h"
#include "harness/price_tag.h"
#include "harness/tour.h"
#include "platform/sqlite_store.h"

namespace {

using Steady = std::chrono::steady_clock;

// Far more than a frame of this game takes, and far less than a wait for the lock.
constexpr auto kLongestFrame = std::chrono::milliseconds(50);
constexpr auto kLockHeld = std::chrono::seconds(3);
// Longer than the longest pause between two tries.
constexpr double kRetrySeconds = 9;

// Another program that writes to the save, as the sqlite3 shell in BEGIN IMMEDIATE does.
class SaveLock {
public:
    explicit SaveLock(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    SaveLock(const SaveLock&) = delete;
    ~SaveLock() {
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(database);
    }

private:
    sqlite3* database = nullptr;
};

TEST(SaveLock, APurchaseWhileAnotherProgramHoldsTheSaveCostsNoLongFrameAndIsSavedAfterwards) {
    const harness::TemporaryFolder home;
    platform::SqliteStore store(home.path / "save.db");
    harness::Game game(harness::kTourists, {.store = &store});
    game.open(mivu::Screen::Interior);
    game.tap("GardenMat_Button.png");
    const int gold = mivu::childData->money;
    {
        const SaveLock lock(home.path / "save.db");
        harness::tapPriceTag(game);
        ASSERT_LT(mivu::childData->money, gold);
        Steady::duration longest{};
        int frames = 0;
        for (const auto end = Steady::now() + kLockHeld; Steady::now() < end; ++frames) {
            const auto start = Steady::now();
            game.step();
            longest = std::max(longest, Steady::now() - start);
        }
        EXPECT_LT(longest, kLongestFrame) << "of " << frames << " frames";
        EXPECT_EQ(game.saved("MS1"), gold) << "the lock held nothing back";
    }
    game.wait(kRetrySeconds);
    const int paid = mivu::childData->money;
    game.restart();
    EXPECT_EQ(mivu::childData->money, paid);
}

}  // namespace
