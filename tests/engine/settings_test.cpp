/*
 * Checks how settings reach their store: when changes are committed, how a failed commit is
 * repeated, how text reads as a number, and when the player is told that nothing is being saved.
 * The store is one in memory that can be made to fail or be busy and that counts attempts and
 * commits. Some tests let the stage's frames do the committing and read back after a relaunch,
 * while others build their own settings on a store.
 */
#include <gmock/gmock.h>

#include "harness/empty_stage.h"

namespace {

using engine::settings;

TEST(Settings, AFrameIsOneCommitAndUnflushedChangesWaitForTheBackground) {
    harness::EmptyStage stage;
    // A flush only asks for a commit, which the next frame makes, so three flushes before a frame
    // count as one commit.
    for (const char* key : {"a", "b", "c"}) {
        settings().setInt(key, 7);
        settings().flush();
    }
    EXPECT_EQ(stage.memory.commits, 0);
    stage.step(3);
    // Left without a flush, this stays uncommitted through the next three frames. Entering the
    // background commits it all the same.
    settings().setText("a", "later");
    stage.step(3);
    EXPECT_EQ(stage.memory.commits, 1);

    stage.engine().enterBackground();
    stage.relaunch();
    EXPECT_EQ(settings().getText("a"), "later");
    // The text took the place of the 7 under this key, and as it is no number it reads as 0.
    EXPECT_EQ(settings().getInt("a"), 0);
    EXPECT_EQ(settings().getInt("c"), 7);
}

TEST(Settings, AFailedCommitIsKeptAndTriedAgain) {
    harness::EmptyStage stage;
    stage.memory.failing = true;
    settings().setInt("gold", 5);
    settings().flush();
    stage.wait(3);
    EXPECT_EQ(settings().getInt("gold"), 5);
    stage.memory.failing = false;
    // With the pauses measured in the next test, attempts fall on about frames 0, 15, 45, 105 and
    // 225. The fifth comes after the first three seconds (180 frames) and within these two.
    stage.wait(2);
    stage.relaunch();
    EXPECT_EQ(settings().getInt("gold"), 5);
}

TEST(Settings, AFailingStoreIsTriedAfterPausesThatDoubleUpToEightSecondsButAtOnceOnLeaving) {
    harness::EmptyStage stage;
    stage.memory.failing = true;
    std::vector<int> triedAt;
    // Thirty seconds at sixty frames each, with something new to commit in every frame, so that
    // only the pauses hold attempts back. Tries at frames 0, 15, 45, 105, 225, 465, 945 and 1425
    // give the seven pauses below.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        settings().setInt("gold", frame);
        settings().flush();
        const int before = stage.memory.attempts;
        stage.step();
        if (stage.memory.attempts > before) triedAt.push_back(frame);
    }
    std::vector<int> pauses;
    for (size_t at = 1; at < triedAt.size(); ++at) pauses.push_back(triedAt[at] - triedAt[at - 1]);
    EXPECT_THAT(pauses, testing::ElementsAre(15, 30, 60, 120, 240, 480, 480));
    stage.engine().enterBackground();
    // The next try would be due at frame 1905, so this one more is made by leaving alone.
    EXPECT_EQ(stage.memory.attempts, int(triedAt.size()) + 1);
}

// As a file editor may leave them, and what a load makes of them.
TEST(Settings, ANumberWrittenAsTextReadsAsThatNumberAndAnyOtherTextAsZero) {
    // Blanks around the number and one sign are allowed, and what does not fit in 32 bits stops at
    // the nearest limit. A fraction is no number here, not even 12.0.
    const struct {
        const char* text;
        int32_t number;
    } cases[] = {
        {"5215000", 5215000},
        {" -12\t", -12},
        {"+7", 7},
        {"0042", 42},
        {"2147483647", INT32_MAX},
        {"2147483648", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"-99999999999999999999999", INT32_MIN},
        // 2^64 + 1, which a sum that is let grow wraps round to 1.
        {"18446744073709551617", INT32_MAX},
        {"12.5", 0},
        {"12.0", 0},
        {"1e3", 0},
        {"0x10", 0},
        {"12 coins", 0},
        {"1 2", 0},
        {"--5", 0},
        {"-", 0},
        {" ", 0},
        {"", 0},
    };
    harness::MemoryStore store;
    for (const auto& [text, number] : cases) store.values[text] = std::string(text);
    const engine::Settings saved(store);
    for (const auto& [text, number] : cases) EXPECT_EQ(saved.getInt(text), number) << '"' << text << '"';
}

// Settings of their own, so that the engine does not take the notices first.
struct Committing {
    void commit(bool fails, bool busy = false) {
        store.failing = fails;
        store.busy = busy;
        // A new value each time, so that there is a change to commit.
        saved.setInt("gold", ++value);
        saved.flush();
        saved.commitAll();
    }
    engine::SaveNotice step(bool fails, bool busy = false) {
        commit(fails, busy);
        return saved.takeNotice();
    }

    harness::MemoryStore store;
    // Built from the store, which therefore has to be declared before it.
    engine::Settings saved{store};
    int value = 0;
};

TEST(Settings, ThePlayerIsToldOnceWhenCommitsFailAndAgainOnlyAfterOneSucceeded) {
    using enum engine::SaveNotice;
    Committing game;
    EXPECT_EQ(game.step(false), None);
    EXPECT_EQ(game.step(true), NotSaving);
    EXPECT_EQ(game.step(true), None);
    EXPECT_EQ(game.step(false), None);
    EXPECT_EQ(game.step(true), NotSaving);
    // Failing anew before the notice could be shown, as under a loading bar, does not show it twice.
    Committing unseen;
    // Two separate failures with a success between them, and no notice taken until afterwards.
    for (const bool fails : {true, false, true}) unseen.commit(fails);
    EXPECT_EQ(unseen.saved.takeNotice(), NotSaving);
    EXPECT_EQ(unseen.saved.takeNotice(), None);

    // Another program that writes for a moment is no news; one that keeps the save past every pause is.
    Committing locked;
    std::vector<engine::SaveNotice> told;
    // Going by the pauses above, the sixth failure in a row is the first to be followed by the
    // longest, 480 frames. It brings the notice, and the seventh adds none.
    for (int attempt = 0; attempt < 7; ++attempt) told.push_back(locked.step(true, true));
    EXPECT_THAT(told, testing::ElementsAre(None, None, None, None, None, NotSaving, None));
}

}  // namespace
