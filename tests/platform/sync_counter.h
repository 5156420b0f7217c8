#pragma once

#include <atomic>

namespace harness {

// While it lives, every SQLite file opened anew counts the syncs made of it.
class SyncCounter {
public:
    SyncCounter();
    SyncCounter(const SyncCounter&) = delete;
    ~SyncCounter();

    int syncs() const { return count; }

private:
    std::atomic<int>& count;
};

}  // namespace harness
