#include "real_program.h"

#include <ctime>
#include <thread>

#include "child_program.h"
#include "cpu_meter.h"
#include "harness/tour.h"
#include "home/main_menu/main_menu.h"
#include "home/rooms/garden.h"
#include "platform/sqlite_store.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

constexpr double kMenuMarginSeconds = 1;  // beyond the twin's time to the main menu, for the window to open
constexpr double kSettleSeconds = 3;      // for the fade to the garden, and its pictures
constexpr double kMeasuredSeconds = 5;

// The way from a start to the garden.
struct Route {
    double menuSeconds = 0;  // the main menu shows after the screen that saves at a start
    engine::Vec2 play;       // in the window's pixels
};

// Writes a save of two dressed children, made just now. A headless twin shows the way to the garden.
Route writeSave(const fs::path& save) {
    fs::create_directories(save.parent_path());
    platform::SqliteStore store(save);
    harness::Game twin(harness::kTourists, {.time = double(std::time(nullptr)), .store = &store});
    harness::dressUp();
    mivu::childData->SaveAllData();
    const double start = twin.clock.seconds;
    twin.waitFor<mivu::MainMenu>();
    const engine::Vec2 play = twin.get("PlayButton.png")->worldBox().centre();
    const Route route{twin.clock.seconds - start, {play.x, harness::kDesignScreen.height - play.y}};
    twin.tap(play);
    twin.waitFor<mivu::Garden>();
    return route;
}

void sleepFor(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace

double idleRealProgram() {
    const harness::TemporaryFolder home;
    const Route route = writeSave(home.path / "mivu" / "save.db");
    const engine::Size size = harness::kDesignScreen;
    // A time zone in which it is about noon, so that the garden is the one by day.
    const std::string noon = "TZ=NOON" + std::to_string(std::time(nullptr) / 3600 % 24 - 12);
    ChildProgram game({"env", "XDG_DATA_HOME=" + home.path.string(), noon,
                       platform::assetsFolder().parent_path() / "mivu", "--size",
                       std::to_string(int(size.width)) + "x" + std::to_string(int(size.height))});
    const std::string click = "xdotool search --sync --onlyvisible --pid " + std::to_string(game.pid()) +
                              " --name '^Mivu$' sleep " +
                              std::to_string(route.menuSeconds + kMenuMarginSeconds) +
                              " mousemove --window %1 " + std::to_string(int(route.play.x)) + " " +
                              std::to_string(int(route.play.y)) + " click 1 >/dev/null";
    if (std::system(click.c_str()) != 0) throw std::runtime_error("cannot play the real program");
    sleepFor(kSettleSeconds);
    const CpuMeter meter(game.pid());
    sleepFor(kMeasuredSeconds);
    const double cores = meter.cores();
    game.stop();
    return cores;
}

}  // namespace bench
