#include <gmock/gmock.h>

#include <chrono>

#include "harness/game.h"
#include "harness/price_tag.h"
#include "harness/save_lock.h"
#include "harness/tour.h"
#include "platform/sqlite_store.h"

namespace {

using Steady = std::chrono::steady_clock;

// Far more than a frame of this game takes, and far less than a wait for the lock. A busy machine may stall a
// frame or two that long now and then; a wait for the lock would stall every one of the many tries.
constexpr auto kLongFrame = std::chrono::milliseconds(50);
constexpr int kMostLongFrames = 2;
constexpr auto kLockHeld = std::chrono::seconds(3);
// Longer than the longest pause between two tries.
constexpr double kRetrySeconds = 9;

TEST(SaveLock, APurchaseWhileAnotherProgramHoldsTheSaveCostsNoLongFrameAndIsSavedAfterwards) {
    const harness::TemporaryFolder home;
    platform::SqliteStore store(home.path / "save.db");
    harness::Game game(harness::kTourists, {.store = &store});
    game.open(mivu::Screen::Interior);
    game.tap("GardenMat_Button.png");
    const int gold = mivu::childData->money;
    {
        const harness::SaveLock lock(home.path / "save.db");
        harness::tapPriceTag(game);
        ASSERT_LT(mivu::childData->money, gold);
        int longFrames = 0;
        int frames = 0;
        for (const auto end = Steady::now() + kLockHeld; Steady::now() < end; ++frames) {
            const auto start = Steady::now();
            game.step();
            if (Steady::now() - start > kLongFrame) ++longFrames;
        }
        EXPECT_LE(longFrames, kMostLongFrames) << "frames over 50 ms, of " << frames;
        EXPECT_EQ(game.saved("MS1"), gold) << "the lock held nothing back";
    }
    game.wait(kRetrySeconds);
    const int paid = mivu::childData->money;
    game.restart();
    EXPECT_EQ(mivu::childData->money, paid);
}

}  // namespace
