/*
 * Buys one item in a game that saves to a real SQLite file, and counts what that costs.
 * CountingStore counts the commits from inside the process, while SyncTrace attaches strace to the
 * same process and counts sync calls from its log. Both counts begin only after the editor is
 * open, so the setup is left out.
 */
#include "purchase_syncs.h"

#include <unistd.h>

#include <fstream>
#include <thread>

#include "child_program.h"
#include "harness/price_tag.h"
#include "harness/tour.h"
#include "platform/sqlite_store.h"

namespace bench {
namespace {

constexpr const char* kSyncCalls = "fsync,fdatasync";
constexpr auto kAttachTimeout = std::chrono::seconds(10);

// Each commit is one transaction.
class CountingStore : public platform::SqliteStore {
public:
    using SqliteStore::SqliteStore;

    bool commit(const engine::SettingValues& changes) override {
        ++commits;
        return SqliteStore::commit(changes);
    }

    int commits = 0;
};

bool traced() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The field is 0 without a tracer. stoi skips the tab after the colon.
        if (line.starts_with("TracerPid:")) return std::stoi(line.substr(line.find(':') + 1)) != 0;
    }
    return false;
}

// The sync calls that this process makes while it lives.
class SyncTrace {
public:
    explicit SyncTrace(const std::filesystem::path& log)
        : log(log),
          strace({"strace", "-f", "-qq", "-e", std::string("trace=") + kSyncCalls, "-o", log, "-p",
                  std::to_string(getpid())}) {
        const auto deadline = std::chrono::steady_clock::now() + kAttachTimeout;
        // Attaching takes a while, and a purchase made before it would go uncounted.
        while (!traced()) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("strace did not attach");
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    int stop() {
        // The tracer ends before its log is read, so that no line arrives during the count.
        strace.stop();
        std::ifstream calls(log);
        int count = 0;
        // "sync(" matches both traced calls. A call that strace splits over two lines still counts
        // once, as the "resumed" line lacks the bracket.
        for (std::string line; std::getline(calls, line);) count += line.find("sync(") != std::string::npos;
        return count;
    }

private:
    std::filesystem::path log;
    ChildProgram strace;
};

}  // namespace

PurchaseCost measurePurchase() {
    const harness::TemporaryFolder home;
    CountingStore store(home.path / "save.db");
    harness::Game game(harness::kTourists, {.store = &store});
    game.open(mivu::Screen::Interior);
    game.tap("GardenMat_Button.png");
    const int gold = mivu::childData->money;

    SyncTrace trace(home.path / "syncs");
    store.commits = 0;
    harness::tapPriceTag(game);
    const PurchaseCost cost{.transactions = store.commits, .syncs = trace.stop()};
    // Without a drop in money nothing was bought, and the counts would mean nothing.
    if (mivu::childData->money >= gold) throw std::runtime_error("the garden mat was not bought");
    return cost;
}

}  // namespace bench
