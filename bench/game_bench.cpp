#include <malloc.h>

#include <cstdio>

#include "app/application.h"
#include "harness/tour.h"
#include "metered_window.h"
#include "platform/shell.h"

namespace bench {
namespace {

using harness::Game;
using harness::Stop;
using namespace mivu;

constexpr double kMegabyte = 1 << 20;

void report(const char* what, double value, const char* unit, double target) {
    std::printf("%-52s %9.3f %-3s (target %g)%s\n", what, value, unit, target,
                value > target ? "  MISSED" : "");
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

struct Row {
    double opening = 0;  // the longest frame on the way there, with no picture loaded beforehand
    double ownWork = 0;
    double wholeFrame = 0;
    double bareFrame = 0;
    int steadyLoads = 0;
    size_t quads = 0;
};

// Only frames of the screen itself count, and a round that ends is started again.
std::vector<double> ownWorkOn(const Stop& stop, Game& game, MeteredWindow& window) {
    constexpr size_t kFrames = 1200;
    std::vector<double> frames;
    for (int nth = 0; frames.size() < kFrames; ++nth) {
        const engine::Stage& stage = game.engine().stage;
        const engine::Ref<engine::Node> scene = stage.scene()->shared_from_this();
        window.restart();
        stop.swipes > 0 ? harness::playOn(game, nth) : game.step(10);
        if (stage.scene() == scene.get() && !stage.isFading()) {
            frames.insert(frames.end(), window.frames.begin(), window.frames.end());
        } else {
            stop.visit(game);
        }
    }
    return frames;
}

Row measure(const Stop& stop, MeteredWindow& window) {
    Row row;
    Game game(harness::kTourists, {.storeAddress = "store", .graphics = &window});
    harness::dressUp();
    game.step();
    game.engine().textures.evictAll();
    window.restart();
    stop.visit(game);
    game.step(2);
    row.opening = percentile(window.frames, 1);
    row.quads = window.quads.size();

    // Turn and turn about, so that whatever else the machine does hits both alike.
    constexpr int kWindowFrames = 20;
    std::vector<double> bare;
    const int reads = game.device.reads;
    window.restart();
    window.rasterises = true;
    for (int frame = 0; frame < kWindowFrames; ++frame) {
        game.step();
        bare.push_back(window.drawBare());
    }
    window.rasterises = false;
    row.wholeFrame = percentile(window.frames, 0.5);
    row.bareFrame = percentile(bare, 0.5);
    row.steadyLoads = window.uploads + game.device.reads - reads;

    row.ownWork = percentile(ownWorkOn(stop, game, window), 0.99);
    return row;
}

void measureScreens(MeteredWindow& window) {
    std::printf("\n%-26s %6s %9s %12s %9s %8s %6s %6s\n", "screen", "quads", "open ms", "work p99 ms",
                "frame ms", "bare ms", "ratio", "loads");
    Row worst;
    double worstRatio = 0;
    for (const Stop& stop : harness::tour()) {
        const Row row = measure(stop, window);
        const double ratio = row.wholeFrame / row.bareFrame;
        std::printf("%-26s %6zu %9.1f %12.3f %9.2f %8.2f %6.2f %6d\n", stop.name.c_str(), row.quads,
                    row.opening, row.ownWork, row.wholeFrame, row.bareFrame, ratio, row.steadyLoads);
        worst.opening = std::max(worst.opening, row.opening);
        worst.ownWork = std::max(worst.ownWork, row.ownWork);
        worst.steadyLoads += row.steadyLoads;
        worstRatio = std::max(worstRatio, ratio);
    }
    std::puts("");
    report("own work in a frame, p99, worst screen", worst.ownWork, "ms", 0.5);
    report("whole frame against a bare loop, worst screen", worstRatio, "x", 1.25);
    report("reads and uploads in steady frames", worst.steadyLoads, "", 0);
    report("opening, worst screen", worst.opening, "ms", 50);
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
        engine::settings().commitFlushed();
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

int main() try {
    bench::measureStart();
    bench::MeteredWindow window;
    window.openWindow("Mivu benchmark", mivu::createApplication()->surfaceAttributes());
    SDL_RenderSetVSync(window.sdlRenderer(), 0);
    bench::measureScreens(window);
    bench::measureSave();
    bench::measureTextures(window);
    bench::measureMemory();
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
