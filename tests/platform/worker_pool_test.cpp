/*
 * Checks that jobs run on the pool's own threads and answer through futures, and that stop()
 * finishes the running job while the futures of waiting ones end in an error.
 */
#include <gtest/gtest.h>

#include <latch>
#include <set>

#include "platform/worker_pool.h"

namespace {

TEST(WorkerPool, RunsEveryJobOnItsFewThreadsAndGivesWhatEachReturned) {
    constexpr int kJobs = 64;
    platform::WorkerPool pool(3);
    std::vector<std::future<std::thread::id>> ran;
    for (int job = 0; job < kJobs; ++job) ran.push_back(pool.run([] { return std::this_thread::get_id(); }));
    std::set<std::thread::id> threads;
    for (auto& thread : ran) threads.insert(thread.get());
    // At most three and not exactly three, as a quick thread may take several jobs before another
    // wakes.
    EXPECT_LE(threads.size(), 3U);
    EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
}

// A picture that is no longer wanted when the window closes is not decoded after it, and one being decoded
// is finished first.
TEST(WorkerPool, StoppingWaitsForTheRunningJobAndBreaksThoseNotBegun) {
    platform::WorkerPool pool(1);
    std::latch begun(1);
    std::atomic<bool> finished = false;
    std::future<void> running = pool.run([&] {
        begun.count_down();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        finished = true;
    });
    // Without this wait stop() could come before the job was begun, and the job would be broken
    // instead of finished.
    begun.wait();
    pool.stop();
    EXPECT_TRUE(finished);
    running.get();

    // A pool without threads can begin nothing, so this job is sure to be still waiting when
    // stop() comes.
    platform::WorkerPool idle(0);
    std::future<int> waiting = idle.run([] { return 1; });
    idle.stop();
    ASSERT_EQ(waiting.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_THROW(waiting.get(), std::future_error);
}

}  // namespace
