#include <gtest/gtest.h>

#include "harness/empty_stage.h"

namespace {

using engine::settings;

TEST(Settings, AFrameIsOneCommitAndUnflushedChangesWaitForTheBackground) {
    harness::EmptyStage stage;
    for (const char* key : {"a", "b", "c"}) {
        settings().setInt(key, 7);
        settings().flush();
    }
    EXPECT_EQ(stage.memory.commits, 0);
    stage.step(3);
    settings().setText("a", "later");
    stage.step(3);
    EXPECT_EQ(stage.memory.commits, 1);

    stage.engine().enterBackground();
    stage.relaunch();
    EXPECT_EQ(settings().getText("a"), "later");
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
    stage.wait(2);
    stage.relaunch();
    EXPECT_EQ(settings().getInt("gold"), 5);
}

TEST(Settings, AfterAFailedCommitTheStoreRestsForASecondButNotOnLeaving) {
    harness::EmptyStage stage;
    stage.memory.failing = true;
    for (int frame = 0; frame < 120; ++frame) {
        settings().setInt("gold", frame);
        settings().flush();
        stage.step();
    }
    EXPECT_EQ(stage.memory.attempts, 2) << "a locked or full disk is tried once a second, not in every frame";
    stage.engine().enterBackground();
    EXPECT_EQ(stage.memory.attempts, 3);
}

}  // namespace
