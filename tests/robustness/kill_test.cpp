#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "home/rooms/room_screen.h"
#include "minigames/menu/game_selection.h"
#include "minigames/mini_game_screen.h"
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

// Where a round's pay or a spin's prize is on its way to the save.
enum class Window { None, RoundEnd, Spin };

// How far the doomed process has got, in memory that it shares with the test.
struct Progress {
    std::atomic<int> commitsBegun;
    std::atomic<int> commitsDone;
    std::atomic<Window> window;
    std::atomic<int> windowsOpened;
    std::atomic<int> framesInWindow;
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

// Plays in a child process on a store in `file`, and kills it once `due` says so.
Killed killPlayer(const std::filesystem::path& file,
                  const std::function<void(engine::Store&, Progress&)>& play,
                  const std::function<bool(const Progress&)>& due, std::chrono::microseconds delay,
                  Window* diedIn = nullptr) {
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Progress& progress = *new (shared) Progress{};
    const pid_t player = fork();
    if (player < 0) throw std::runtime_error("cannot fork");
    if (player == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        [&]() noexcept {
            WatchedStore store(file, progress);
            play(store, progress);
        }();
    }

    int status = 0;
    while (waitpid(player, &status, WNOHANG) == 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        if (!due(progress)) continue;
        std::this_thread::sleep_for(delay);
        kill(player, SIGKILL);
    }
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the player died by itself";
    const Killed killed{progress.commitsBegun, progress.commitsDone};
    if (diedIn) *diedIn = progress.window;
    munmap(shared, sizeof(Progress));
    return killed;
}

Killed killShopper(const std::filesystem::path& file, const Dice& shopping, int commit,
                   std::chrono::microseconds delay) {
    return killPlayer(
        file, [&](engine::Store& store, Progress&) { shopUntil([] { return false; }, store, shopping); },
        [commit](const Progress& progress) { return progress.commitsBegun >= commit; }, delay);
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

// How many frames each window lasts after its touch.
constexpr int kRoundEndFrames = 90;
constexpr int kSpinFrames = 359;

// Tells the doomed process's progress, or the play in memory, when a window opens and closes.
struct WindowWatch {
    Progress* progress = nullptr;
    std::function<void(bool closing)> onWindow;

    void open(Window window) const {
        if (onWindow) onWindow(false);
        if (!progress) return;
        progress->framesInWindow = 0;
        progress->window = window;
        ++progress->windowsOpened;
    }
    void frame() const {
        if (progress) ++progress->framesInWindow;
    }
    void close() const {
        if (progress) progress->window = Window::None;
        if (onWindow) onWindow(true);
    }
};

// Rounds of CleanUp that end with Back, and spins of the paid wheel. A window runs from the last touch of a
// round to the first frame of the game menu, or from the touch on Spin until the prize is shown.
void playForPay(const std::function<bool()>& done, engine::Store& store, Dice dice,
                const WindowWatch& watch) {
    harness::Setup setup = anyDevice(dice);
    setup.store = &store;
    harness::Game game({.gold = 1000, .crystals = 9000, .level = mivu::kMaxLevel}, setup);
    const auto throughWindow = [&](Window window, const std::function<void()>& lastTouch,
                                   const std::function<bool()>& over) {
        // Whatever was changed before is saved first, so that only the window's own commits are in it.
        mivu::childData->energy = mivu::kFullNeed;
        mivu::childData->plateFood = {};
        mivu::childData->SaveAllData();
        game.step();
        watch.open(window);
        lastTouch();
        for (; !over(); watch.frame()) game.step();
        game.step();
        watch.close();
    };
    while (!done()) {
        if (dice.oneIn(2)) {
            if (!game.screen<mivu::GameSelection>()) game.open(mivu::Screen::GameSelection);
            const auto button = game.get(mivu::miniGameInfo(mivu::MiniGame::CleanUp).buttonPicture());
            game.scrollTo(*button);
            game.tap(*button);
            game.waitFor<mivu::MiniGameScreen>(1);
            for (int taps = dice.between(4, 30); taps > 0; --taps) {
                if (const auto toy = game.find("Garden_Toy/" + std::to_string(dice.between(1, 5)) + ".png"))
                    game.tap(*toy);
                game.step();
            }
            throughWindow(
                Window::RoundEnd, [&] { game.tap("Back_Button.png"); },
                [&] { return !game.all<mivu::GameSelection>().empty(); });
            game.tap("NotEnoughMoneyOK.png");
        } else {
            if (!game.shows("SpinButton.png")) game.open(mivu::Screen::PaidWheel);
            throughWindow(
                Window::Spin, [&] { game.tap("SpinButton.png"); }, [&] { return game.shows("PrizeBG.png"); });
            game.tap("Ok.png");
        }
    }
}

// The keys that a round of CleanUp or a spin of the paid wheel changes.
std::vector<std::string> payKeys() {
    std::vector<std::string> keys = {"MS1", "MS2", "MS4", "MS5", "MS8", "FD1", "FD2", "FD3"};
    const int slot = mivu::miniGameInfo(mivu::MiniGame::CleanUp).recordSlot;
    for (int field = 1; field <= 4; ++field) keys.push_back("T" + std::to_string(4 * slot + field));
    return keys;
}

// What a save holds of those keys.
std::vector<int32_t> payOf(const SettingValues& save) {
    std::vector<int32_t> pay;
    for (const std::string& key : payKeys()) {
        const auto found = save.find(key);
        pay.push_back(found == save.end() ? 0 : std::get<int32_t>(found->second));
    }
    return pay;
}

// What the save held when a window opened and when it closed, and which commits came in between.
struct WindowSeen {
    SettingValues opened;
    size_t firstSave = 0;
    SettingValues closed;
    size_t endSave = 0;
};

struct Saves : harness::MemoryStore {
    bool commit(const SettingValues& changes) override {
        MemoryStore::commit(changes);
        saves.push_back(values);
        return true;
    }

    std::vector<SettingValues> saves{{}};
};

// Killed while a round's pay or a spin's prize is on its way; played again in memory, where every commit made
// inside a window must hold all of the round or spin or nothing of it. The file must hold one of those saves.
TEST(Kill, LeavesEveryRoundAndSpinWithItsPayOrNeither) {
    int kills = 0;
    std::map<Window, int> killedIn;
    forEachSeed(12, [&](Dice& dice) {
        const harness::TemporaryFolder folder;
        const std::filesystem::path file = folder.path / "save.db";
        const int window = dice.between(1, 4);
        const float when = dice.fraction();
        const std::chrono::microseconds delay(dice.below(300));
        const auto due = [&](const Progress& progress) {
            const Window open = progress.window;
            const int frames = open == Window::Spin ? kSpinFrames : kRoundEndFrames;
            // A window missed while the test slept is made up for by a later one.
            return progress.windowsOpened >= window && open != Window::None &&
                   (progress.framesInWindow >= static_cast<int>(when * frames) ||
                    progress.windowsOpened > window);
        };
        Window diedIn = Window::None;
        const Killed killed = killPlayer(
            file,
            [&](engine::Store& store, Progress& progress) {
                playForPay([] { return false; }, store, dice, {.progress = &progress});
            },
            due, delay, &diedIn);

        Saves played;
        std::vector<WindowSeen> windows;
        const auto onWindow = [&](bool closing) {
            if (!closing)
                return windows.push_back({.opened = played.values, .firstSave = played.saves.size()});
            windows.back().closed = played.values;
            windows.back().endSave = played.saves.size();
        };
        playForPay([&] { return played.commits >= killed.commitsBegun; }, played, dice,
                   {.onWindow = onWindow});
        for (const WindowSeen& seen : windows) {
            for (size_t save = seen.firstSave; save < seen.endSave; ++save) {
                const auto payIn = [&](const SettingValues& values) {
                    return payOf(values) == payOf(played.saves[save]);
                };
                EXPECT_TRUE(payIn(seen.opened) || payIn(seen.closed))
                    << "commit " << save << " holds half of a round or spin";
            }
        }

        platform::SqliteStore store(file, [](const std::string& trouble) { ADD_FAILURE() << trouble; });
        const SettingValues found = store.load();
        EXPECT_TRUE(found == played.saves[killed.commitsDone] || found == played.saves[killed.commitsBegun])
            << "killed with " << killed.commitsDone << " of " << killed.commitsBegun << " commits done";
        harness::Game game({.children = 0}, {.store = &store});
        game.restart();

        ++kills;
        ++killedIn[diedIn];
    });
    std::cout << "total: " << kills << " kills, " << killedIn[Window::RoundEnd] << " in-round-end, "
              << killedIn[Window::Spin] << " in-spin\n";
    if (runsManySeeds()) {
        EXPECT_GT(killedIn[Window::RoundEnd], 0);
        EXPECT_GT(killedIn[Window::Spin], 0);
    }
}

}  // namespace
}  // namespace robustness
