#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "home/rooms/room_screen.h"
#include "platform/sqlite_store.h"
#include "robustness/audited_store.h"
#include "robustness/monkey.h"

namespace robustness {
namespace {

using engine::SettingValues;
using mivu::Screen;

// Goes from shop to shop with a full purse. The same dice buy the same things on any store.
void shopUntil(const std::function<bool()>& done, engine::Store& store, Dice dice) {
    harness::Setup setup = anyDevice(dice);
    setup.store = &store;
    harness::Game game(
        {.children = dice.between(1, 2), .gold = 900'000, .crystals = 9000, .level = dice.pick({1, 12, 40})},
        setup);
    Monkey monkey(game, dice);
    while (!done()) {
        const Screen shop =
            dice.pick({Screen::Wardrobe, Screen::Interior, Screen::Coloring, Screen::FoodShop});
        game.open(shop, dice.pick(mivu::kRooms));
        for (int taps = 0; taps < 40 && !done() && !game.screen<mivu::RoomScreen>(); ++taps) monkey.browse();
        monkey.goHome();
    }
}

// How far the doomed process has got, in memory that it shares with the test.
struct Progress {
    std::atomic<int> commitsBegun;
    std::atomic<int> commitsDone;
};

class WatchedStore : public platform::SqliteStore {
public:
    WatchedStore(const std::filesystem::path& file, Progress& progress)
        : SqliteStore(file), progress(progress) {}

    bool commit(const SettingValues& changes) override {
        ++progress.commitsBegun;
        if (!SqliteStore::commit(changes)) std::_Exit(EXIT_FAILURE);
        ++progress.commitsDone;
        return true;
    }

private:
    Progress& progress;
};

// Keeps the save as it stood after each commit.
struct History : AuditedStore {
    bool commit(const SettingValues& changes) override {
        AuditedStore::commit(changes);
        // The first commit is the family with its purse.
        if (commits > 1) expectPaidInFull(saves.back(), values);
        saves.push_back(values);
        return true;
    }

    std::vector<SettingValues> saves{{}};
};

struct Killed {
    int commitsBegun;
    int commitsDone;
};

Killed killShopper(const std::filesystem::path& file, const Dice& shopping, int commit,
                   std::chrono::microseconds delay) {
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Progress& progress = *new (shared) Progress{};
    const pid_t shopper = fork();
    if (shopper < 0) throw std::runtime_error("cannot fork");
    if (shopper == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        [&]() noexcept {
            WatchedStore store(file, progress);
            shopUntil([] { return false; }, store, shopping);
        }();
    }

    int status = 0;
    while (waitpid(shopper, &status, WNOHANG) == 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        if (progress.commitsBegun < commit) continue;
        std::this_thread::sleep_for(delay);
        kill(shopper, SIGKILL);
    }
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the shopper died by itself";
    const Killed killed{progress.commitsBegun, progress.commitsDone};
    munmap(shared, sizeof(Progress));
    return killed;
}

// The same shopping is played again in memory, where every commit is checked for its charge. The file must
// then hold the last of those saves that was acknowledged, or the one that was being written.
TEST(Kill, LeavesEveryPurchaseWithItsChargeOrNeither) {
    int kills = 0;
    int withinCommit = 0;
    int purchases = 0;
    forEachSeed(12, [&](Dice& dice) {
        const harness::TemporaryFolder folder;
        const std::filesystem::path file = folder.path / "save.db";
        const int commit = dice.between(1, 20);
        const std::chrono::microseconds delay(dice.below(dice.pick({300, 3000, 30'000})));
        const Killed killed = killShopper(file, dice, commit, delay);

        History history;
        shopUntil([&] { return history.commits >= killed.commitsBegun; }, history, dice);
        platform::SqliteStore store(file, [](const std::string& trouble) { ADD_FAILURE() << trouble; });
        const SettingValues found = store.load();
        EXPECT_TRUE(found == history.saves[killed.commitsDone] || found == history.saves[killed.commitsBegun])
            << "killed with " << killed.commitsDone << " of " << killed.commitsBegun << " commits done";

        harness::Game game({.children = 0}, {.store = &store});
        EXPECT_EQ(mivu::childData->childCreated, !found.empty());
        game.restart();

        ++kills;
        withinCommit += killed.commitsBegun > killed.commitsDone;
        purchases += history.purchases;
    });
    std::cout << "total: " << kills << " kills, " << withinCommit << " mid-commit, " << purchases
              << " purchases\n";
    if (runsManySeeds()) {
        EXPECT_GT(purchases, kills);
    }
}

}  // namespace
}  // namespace robustness
