#pragma once

#include <atomic>

namespace harness {

// While it lives, every SQLite file opened anew counts the syncs made of it, and every connection opened
// anew the times it slept, waiting for another's lock.
class SqliteCalls {
public:
    SqliteCalls();
    SqliteCalls(const SqliteCalls&) = delete;
    ~SqliteCalls();

    int syncs() const { return syncCount; }
    int waits() const { return waitCount; }

private:
    std::atomic<int>& syncCount;
    std::atomic<int>& waitCount;
};

}  // namespace harness
