#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "app/application.h"
#include "bare_loop.h"
#include "cpu_meter.h"
#include "frame_pacer.h"
#include "harness/players.h"
#include "harness/tour.h"
#include "metered_window.h"
#include "platform/shell.h"
#include "purchase_syncs.h"
#include "real_program.h"

namespace bench {
namespace {

using harness::Game;
using harness::Stop;
using namespace mivu;

constexpr double kMegabyte = 1 << 20;

enum class Bound { AtMost, AtLeast };

// What missed its target, in the order measured.
std::vector<std::string> missed;

void show(const std::string& what, double value, const char* unit) {
    std::printf("%-60s %9.3f %-3s\n", what.c_str(), value, unit);
}

void report(const std::string& what, double value, const char* unit, double target,
            Bound bound = Bound::AtMost) {
    const bool miss = bound == Bound::AtMost ? value > target : value < target;
    std::printf("%-60s %9.3f %-3s (target %s%g)%s\n", what.c_str(), value, unit,
                bound == Bound::AtLeast ? "at least " : "", target, miss ? "  MISSED" : "");
    if (miss) missed.push_back(what);
}

// Loading the program is timed by itself, since this process is past that.
void measureStart() {
    const harness::TemporaryFolder home;
    const std::string program = platform::assetsFolder().parent_path() / "mivu";
    setenv("MIVU_PROGRAM", program.c_str(), 1);
    Stopwatch stopwatch;
    if (std::system("\"$MIVU_PROGRAM\" --help >/dev/null") != 0)
        throw std::runtime_error("cannot run " + program);
    const auto application = createApplication();
    const platform::Shell shell(*application, home.path / "save.db", harness::kDesignScreen);
    engine::Engine::current().step();
    engine::Engine::current().draw();
    report("start to first frame", stopwatch.lap(), "ms", 300);
}

constexpr double kSettleSeconds = 0.5;
constexpr double kStillSeconds = 2;
// A mini-game in play: long enough for the first throw of Slice, and for a board of memory cards.
constexpr double kPlaySettleSeconds = 2.5;
constexpr double kPlaySeconds = 4;
constexpr double kIdleGardenCores = 0.1;  // at most, in the bench and in the real program
constexpr double kFillTarget = 2;
constexpr double kGardenPresentsPerSecond = 2;  // at most: its children blink now and then
constexpr double kStillAgainstBare = 0.1;
constexpr double kMovingAgainstBare = 1.5;
constexpr double kBarePresents = 0.95 / kFrameInterval;  // at least: it keeps the pace
constexpr double kOwnWorkTarget = 0.5;
constexpr double kOpeningTarget = 50;
constexpr double kPurchaseSyncs = 2;
constexpr size_t kWorstShown = 3;
constexpr const char* kIdleGarden = "garden";
// The moving screens named beside the worst, as the dearest kinds of motion.
constexpr const char* kNamedMoving[] = {"menu", "wheel-spinning", "rewarded-card"};

struct Row {
    std::string name;
    bool still = false;  // as the tour says
    double opening = 0;  // the longest frame on the way there, with no picture loaded beforehand
    double ownWork = 0;
    int steadyLoads = 0;
    size_t quads = 0;
    Cost cost;
    double seconds = 0;     // measured
    bool played = false;    // a mini-game measured in play
    bool leftPlay = false;  // whose round ended while it was measured

    // As the tour says, or played.
    const char* motion() const { return still ? "still" : played ? "played" : "moving"; }
};

// Only frames of the screen itself count, and a round that ends is started again.
std::vector<double> ownWorkOn(const Stop& stop, Game& game) {
    constexpr size_t kFrames = 1200;
    std::vector<double> frames;
    for (int nth = 0; frames.size() < kFrames; ++nth) {
        const engine::Stage& stage = game.engine().stage;
        const engine::Ref<engine::Node> scene = stage.scene()->shared_from_this();
        FrameTimer timer(game);
        stop.swipes > 0 ? harness::playOn(game, nth) : game.step(10);
        if (stage.scene() == scene.get() && !stage.isFading()) {
            frames.insert(frames.end(), timer.frames.begin(), timer.frames.end());
        } else {
            stop.visit(game);
        }
    }
    return frames;
}

struct Run {
    Cost cost;
    double seconds = 0;     // measured: less where the screen began to leave, as a round's end leads away
    bool leftPlay = false;  // the round of a mini-game measured in play ended
};

// Runs the game in wall time, as the real program's loop does: a frame when it is due, and steps that are
// late taken before the next frame is drawn. A player's moves run the frames while a round is on; else nobody
// touches. It is measured once settled, for so long, and never on its way out: a fade into the next screen,
// which is that screen's opening. The engine's fill has the copy of a kept frame in it.
Run runPaced(Game& game, const std::function<void()>& player, double settle, double measured) {
    using Clock = std::chrono::steady_clock;
    const auto secondsSince = [](Clock::time_point then) {
        return std::chrono::duration<double>(Clock::now() - then).count();
    };
    engine::Engine& engine = game.engine();
    const engine::Stage& stage = engine.stage;
    FramePacer pacer(engine.frameInterval());
    const Clock::time_point start = Clock::now();
    Clock::time_point begun;
    std::optional<CpuMeter> meter;
    engine::FrameStats before;
    bool ended = false;
    Run run;
    game.afterFrame = [&] {
        for (int late = pacer.await() - 1; late > 0; --late) {
            game.clock.seconds += engine.frameInterval();
            engine.step();
        }
        if (!meter) {
            if (secondsSince(start) < settle) return;
            if (stage.isFading()) throw std::runtime_error("the screen left before it was measured");
            meter.emplace(getpid());
            before = engine.frameStats();
            begun = Clock::now();
        } else if (!ended) {
            run.leftPlay = run.leftPlay || (player && !harness::inPlay(game));
            run.seconds = secondsSince(begun);
            if (run.seconds < measured && !stage.isFading()) return;
            ended = true;
            const engine::FrameStats& after = engine.frameStats();
            const auto presents = double(after.presented - before.presented);
            run.cost = {.cores = meter->cores(),
                        .presentsPerSecond = presents / run.seconds,
                        .fill = presents > 0 ? (after.filled - before.filled) / presents : after.lastFilled};
        }
    };
    const struct Unhook {
        Game& game;
        ~Unhook() { game.afterFrame = nullptr; }
    } unhook{game};
    while (!ended) {
        if (player && harness::inPlay(game)) {
            player();
        } else {
            game.step();
        }
    }
    return run;
}

Row measure(const Stop& stop, MeteredWindow& window) {
    Row row{.name = stop.name, .still = stop.motion == harness::Motion::Still};
    Game game(harness::kTourists, {.storeAddress = "store", .graphics = &window});
    harness::dressUp();
    game.step();
    game.engine().textures.evictAll();
    {
        FrameTimer timer(game);
        stop.visit(game);
        game.step(2);
        row.opening = percentile(timer.frames, 1);
    }

    constexpr int kSteadyFrames = 20;
    const int reads = game.device.reads;
    window.restart();
    window.rasterises = true;
    game.engine().redraw();  // the window still shows what was there before the screen opened
    game.step(kSteadyFrames);
    row.steadyLoads = window.uploads + game.device.reads - reads;

    // A mini-game that moves all the time is played from its start, and any other screen left untouched after
    // its swipes.
    const std::function<void()> player = stop.motion == harness::Motion::Moving && stop.miniGame
                                             ? harness::playerFor(*stop.miniGame, game)
                                             : nullptr;
    if (!player) {
        for (int swipe = 0; swipe < stop.swipes; ++swipe) harness::playOn(game, swipe);
    }
    const Run run = player ? runPaced(game, player, kPlaySettleSeconds, kPlaySeconds)
                           : runPaced(game, player, kSettleSeconds, kStillSeconds);
    row.cost = run.cost;
    row.seconds = run.seconds;
    row.played = player != nullptr;
    row.leftPlay = run.leftPlay;
    row.quads = window.quads.size();
    window.rasterises = false;

    row.ownWork = percentile(ownWorkOn(stop, game), 0.99);
    return row;
}

std::vector<Row> measureScreens(MeteredWindow& window) {
    std::printf("\n%-26s %7s %6s %5s %7s %7s %5s %9s %12s %6s\n", "screen", "motion", "quads", "secs",
                "cores", "shown/s", "fill", "open ms", "work p99 ms", "loads");
    std::vector<Row> rows;
    for (const Stop& stop : harness::tour()) {
        const Row& row = rows.emplace_back(measure(stop, window));
        std::printf("%-26s %7s %6zu %5.1f %7.3f %7.1f %5.2f %9.1f %12.3f %6d\n", row.name.c_str(),
                    row.motion(), row.quads, row.seconds, row.cost.cores, row.cost.presentsPerSecond,
                    row.cost.fill, row.opening, row.ownWork, row.steadyLoads);
    }
    return rows;
}

void printWorst(std::vector<Row> rows, const char* what, double Cost::*figure) {
    std::ranges::sort(rows, std::greater{}, [&](const Row& row) { return row.cost.*figure; });
    std::printf("%-20s", what);
    for (size_t nth = 0; nth < std::min(kWorstShown, rows.size()); ++nth)
        std::printf("  %s %.3f", rows[nth].name.c_str(), rows[nth].cost.*figure);
    double sum = 0;
    for (const Row& row : rows) sum += row.cost.*figure;
    std::printf("  (mean %.3f)\n", sum / double(rows.size()));
}

// A figure that every screen of the tour has to keep within its target.
struct ScreenTarget {
    std::string what;
    std::function<double(const Row&)> figure;
    const char* unit;
    double target;
};

void reportEvery(const std::vector<Row>& rows, const ScreenTarget& target) {
    const Row& worst = *std::ranges::max_element(rows, std::less{}, target.figure);
    report(target.what + ", worst: " + worst.name, target.figure(worst), target.unit, target.target);
    std::string over;
    for (const Row& row : rows) {
        if (&row != &worst && target.figure(row) > target.target) over += " " + row.name;
    }
    if (over.empty()) return;
    std::printf("    also over it:%s\n", over.c_str());
    missed.back() += ", and" + over;
}

// Run before the tour and after it. The cheaper is the measure, so that a machine busy with other work
// makes the game look dearer, never cheaper.
Cost reportBareLoops(const Cost& before, const Cost& after) {
    std::puts("");
    for (const auto& [when, bare] : {std::pair{"before", &before}, std::pair{"after", &after}}) {
        show(std::string("bare full-window loop ") + when + " the tour, CPU", bare->cores, "");
        report(std::string("bare full-window loop ") + when + " the tour, presents a second",
               bare->presentsPerSecond, "/s", kBarePresents, Bound::AtLeast);
    }
    const Cost& cheaper = before.cores <= after.cores ? before : after;
    show("bare full-window loop, the cheaper run: what ratios divide", cheaper.cores, "");
    return cheaper;
}

void reportScreens(const std::vector<Row>& rows, const Cost& bare) {
    std::puts("");
    printWorst(rows, "worst cores", &Cost::cores);
    printWorst(rows, "worst shown/s", &Cost::presentsPerSecond);
    printWorst(rows, "worst fill", &Cost::fill);
    std::puts("");

    const Row& garden = *std::ranges::find(rows, kIdleGarden, &Row::name);
    report("idle garden, two children, CPU", garden.cost.cores, "", kIdleGardenCores);
    report("idle garden, two children, presents a second", garden.cost.presentsPerSecond, "/s",
           kGardenPresentsPerSecond);
    for (const char* name : kNamedMoving) {
        const Row& row = *std::ranges::find(rows, name, &Row::name);
        show(std::string(name) + " against the bare loop", row.cost.cores / bare.cores, "x");
    }
    using Kind = std::function<bool(const Row&)>;
    const auto onlyIf = [](Kind kind, auto figure) {
        return [kind, figure](const Row& row) { return kind(row) ? figure(row) : 0; };
    };
    const Kind still = &Row::still;
    const Kind moving = [](const Row& row) { return !row.still; };
    const auto againstBare = [&bare](const Row& row) { return row.cost.cores / bare.cores; };
    const auto fill = [](const Row& row) { return row.cost.fill; };
    // A still screen's one frame is held by the opening target instead.
    const Row& stillest = *std::ranges::max_element(rows, std::less{}, onlyIf(still, fill));
    show("screens written in the one frame of a still screen, worst: " + stillest.name, stillest.cost.fill,
         "");
    std::string leftPlay;
    for (const Row& row : rows) {
        if (row.leftPlay) leftPlay += " " + row.name;
    }
    if (!leftPlay.empty()) {
        std::printf("%-60s %s  MISSED\n",
                    "mini-games whose round ended while measured in play:", leftPlay.c_str());
        missed.push_back("mini-games kept in play while measured, but:" + leftPlay);
    }
    const ScreenTarget targets[] = {
        {"screens written in a frame of a moving screen", onlyIf(moving, fill), "", kFillTarget},
        {"still screen against the bare loop", onlyIf(still, againstBare), "x", kStillAgainstBare},
        {"moving screen against the bare loop", onlyIf(moving, againstBare), "x", kMovingAgainstBare},
        {"own work in a frame, p99", &Row::ownWork, "ms", kOwnWorkTarget},
        {"opening with no picture loaded", &Row::opening, "ms", kOpeningTarget},
    };
    for (const ScreenTarget& target : targets) reportEvery(rows, target);
    int steadyLoads = 0;
    for (const Row& row : rows) steadyLoads += row.steadyLoads;
    report("reads and uploads in steady frames", steadyLoads, "", 0);
}

// The store skips values that have not changed, so every one is spoiled first.
void measureSave() {
    const harness::TemporaryFolder home;
    platform::SqliteStore store(home.path / "save.db");
    Game game(harness::kTourists, {.store = &store});
    std::vector<double> saves;
    for (int round = 0; round < 50; ++round) {
        for (const auto& [key, value] : store.load()) engine::settings().setInt(key, -1);
        engine::settings().commitAll();
        Stopwatch stopwatch;
        childData->SaveAllData();
        engine::settings().commitFlushed(0);
        saves.push_back(stopwatch.lap());
    }
    report("full save, every key changed, median", percentile(saves, 0.5), "ms", 5);
}

void measureTextures(MeteredWindow& window) {
    Game game(harness::kTourists, {.graphics = &window});
    size_t most = 0;
    const auto look = [&] {
        game.step(2);
        most = std::max(most, game.engine().textures.bytes());
    };
    for (const Furnishing& furnishing : furnishings()) {
        childData->interior[furnishing.slot] = furnishing.variant;
        game.open(screenOf(slotInfo(furnishing.slot).room));
        look();
    }
    game.open(Screen::Garden);
    for (const WardrobeItem& item : wardrobeItems()) {
        childData->appearance[item.slot] = item.code;
        look();
    }
    for (const Garment garment : kGarments) {
        putOn(childData->appearance, garment);
        for (int variant = 0; garmentInfo(garment).hasVariant(variant); ++variant) {
            childData->clothesColor[garment] = variant;
            look();
        }
    }
    report("textures at their most, everything viewed", double(most) / kMegabyte, "MB", 96);
}

// Round and round the tour in one process. The first rounds fill the caches.
void measureMemory() {
    Game game(harness::kTourists);
    const auto heapAfter = [&](int minutes) {
        for (int frames = 0; frames < minutes * 60 * 60;) {
            for (const Stop& stop : harness::tour()) {
                Game::resetFamily(harness::kTourists);
                harness::dressUp();
                stop.visit(game);
                constexpr int kStay = 120;
                game.step(kStay);
                frames += kStay;
                engine::Engine::current().stage.setDialog(nullptr);
            }
            game.audio.effects.clear();
        }
        return double(mallinfo2().uordblks) / kMegabyte;
    };
    const double before = heapAfter(5);
    report("heap growth over 30 minutes of play", heapAfter(30) - before, "MB", 0.5);
}

}  // namespace
}  // namespace bench

// mivu_bench [FILE]: exits with 1 when a target was missed, and names them all, also in the file, a line
// each.
int main(int argc, char** argv) try {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // a row at a time, as the tour takes a few minutes
    bench::measureStart();
    platform::DesktopDevice device(platform::assetsFolder());
    bench::MeteredWindow window(device);
    window.openWindow("Mivu benchmark", mivu::createApplication()->surfaceAttributes());
    SDL_RenderSetVSync(window.sdlRenderer(), bench::kVsync);
    SDL_RendererInfo renderer{};
    SDL_GetRendererInfo(window.sdlRenderer(), &renderer);
    std::printf("%-60s %9s\n", "renderer", renderer.name);
    const bench::Cost bareBefore =
        bench::measureBareLoop(harness::kDesignScreen, bench::kStillSeconds, renderer.name);
    const std::vector<bench::Row> rows = bench::measureScreens(window);
    const bench::Cost bareAfter =
        bench::measureBareLoop(harness::kDesignScreen, bench::kStillSeconds, renderer.name);
    bench::reportScreens(rows, bench::reportBareLoops(bareBefore, bareAfter));
    bench::report("idle garden, two children, real program", bench::idleRealProgram(), "",
                  bench::kIdleGardenCores);
    bench::measureSave();
    const bench::PurchaseCost purchase = bench::measurePurchase();
    bench::report("a purchase through the real store, transactions", purchase.transactions, "", 1);
    bench::report("a purchase through the real store, fsyncs and fdatasyncs", purchase.syncs, "",
                  bench::kPurchaseSyncs);
    bench::measureTextures(window);
    bench::measureMemory();
    if (bench::missed.empty()) return 0;
    std::printf("\nMISSED %zu targets:\n", bench::missed.size());
    for (const std::string& what : bench::missed) std::printf("    %s\n", what.c_str());
    if (argc > 1) {
        std::ofstream named(argv[1]);
        for (const std::string& what : bench::missed) named << what << '\n';
    }
    return 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
