/*
 * Threads take jobs from the front of one queue under the mutex and run them outside it, so jobs
 * begin in order but may end out of it.
 */
#include "platform/worker_pool.h"

namespace platform {

WorkerPool::WorkerPool(unsigned threads) {
    this->threads.reserve(threads);
    for (unsigned nth = 0; nth < threads; ++nth) this->threads.emplace_back([this] { work(); });
}

void WorkerPool::stop() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
        jobs.clear();
    }
    woken.notify_all();
    for (std::thread& thread : threads) thread.join();
    // With the list empty, a second stop, such as the destructor's after an explicit one, joins
    // nothing.
    threads.clear();
}

void WorkerPool::post(std::function<void()> job) {
    {
        const std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
    }
    woken.notify_one();
}

void WorkerPool::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex);
            woken.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (stopping) return;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        job();
    }
}

}  // namespace platform
