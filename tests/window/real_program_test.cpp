#include <gmock/gmock.h>

#include <sqlite3.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <thread>

#include "harness/game.h"
#include "home/tutorial/tutorial.h"
#include "platform/png_size.h"
#include "platform/sqlite_store.h"
#include "state/child_data.h"
#include "state/saved_format.h"
#include "window/real_window.h"

namespace {

using harness::Process;
using Pixels = std::vector<uint32_t>;
namespace fs = std::filesystem;

// The game's clock counts whole seconds.
constexpr auto kOneClockSecond = std::chrono::milliseconds(1100);
// The game may be in the middle of a commit.
constexpr int kReadWaitMilliseconds = 5000;

// The share of pixels that look the same.
double likeness(const Pixels& one, const Pixels& other) {
    if (one.size() != other.size()) return 0;
    constexpr size_t kStride = 7;
    constexpr int kTolerance = 24;
    double same = 0;
    for (size_t at = 0; at < one.size(); at += kStride) {
        same += std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
            return std::abs(int(one[at] >> shift & 0xFF) - int(other[at] >> shift & 0xFF)) <= kTolerance;
        });
    }
    return same * kStride / double(one.size());
}

// The value of a key in a desktop entry's main group, without a translation.
std::string entryValue(const fs::path& entry, const std::string& key) {
    std::ifstream file(entry);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(key + "=")) return line.substr(key.size() + 1);
    }
    return "";
}

// Starts the program that players get. A headless twin makes the same moves: it knows where the buttons are,
// and what the real window should come to show.
class RealProgram : public testing::Test {
protected:
    Process start(const std::vector<std::string>& settings, const std::vector<std::string>& arguments = {},
                  const fs::path& program = platform::assetsFolder().parent_path() / "mivu") {
        // A time zone in which it is about noon, as it is for the twin.
        const std::string noon = "TZ=NOON" + std::to_string(std::time(nullptr) / 3600 % 24 - 12);
        std::vector<std::string> command{"env", "-i", "-C", "/", noon, "XDG_DATA_HOME=" + home.path.string(),
                                         // The graphics driver keeps memory until exit.
                                         "ASAN_OPTIONS=detect_leaks=0"};
        command.insert(command.end(), settings.begin(), settings.end());
        command.push_back(program);
        command.insert(command.end(), arguments.begin(), arguments.end());
        return {command, home.path / ("log" + std::to_string(++starts))};
    }

    void awaitTwinsPicture(const std::string& what) {
        twin.step(2);
        const Pixels before = std::exchange(expected, twin.graphics.paint());
        harness::await(what, [&] {
            const Pixels shown = display.pixels();
            return likeness(shown, expected) > std::max(0.9, likeness(shown, before));
        });
    }

    void click(std::string_view picture) {
        const engine::Vec2 at = twin.get(picture)->worldBox().centre();
        twin.tap(at);
        display.act({"mousemove", "--window", "%window", std::to_string(int(at.x)),
                     std::to_string(int(harness::kDesignScreen.height - at.y)), "click", "1"});
    }

    // From the main menu to the first page of the tutorial.
    void createChild(const std::string& name) {
        click("PlayButton.png");
        awaitTwinsPicture("the creation screen");
        click("NameField.png");
        awaitTwinsPicture("the caret in place of the hint");
        display.act({"windowfocus", "--sync", "%window", "type", name});
        twin.type(name);
        click("DoneButton.png");
        twin.waitFor<mivu::TutorialPage>();
    }

    // The time of leaving as it is on disk, read beside the running game.
    int savedOffTime() const {
        sqlite3* database = nullptr;
        const fs::path file = home.path / "mivu/save.db";
        int offTime = 0;
        if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(database, kReadWaitMilliseconds);
            sqlite3_stmt* query = nullptr;
            sqlite3_prepare_v2(database, "SELECT value FROM settings WHERE key = 'OT'", -1, &query, nullptr);
            if (query && sqlite3_step(query) == SQLITE_ROW) offTime = sqlite3_column_int(query, 0);
            sqlite3_finalize(query);
        }
        sqlite3_close(database);
        return offTime;
    }

    harness::TemporaryFolder home;
    harness::VirtualDisplay display{home.path};
    std::string onDisplay = "DISPLAY=" + display.name();
    harness::Game twin{{.children = 0}, {.language = "ru"}};
    Pixels expected;
    int starts = 0;
};

TEST_F(RealProgram, IsPlayedFromAFirstStartToTheGardenAndFindsTheChildAgain) {
    const std::vector<std::string> settings{onDisplay, "LANG=ru_RU.UTF-8"};
    Process first = start(settings);
    display.awaitWindow();
    awaitTwinsPicture("the main menu");
    const Pixels withoutChild = expected;
    createChild("Mia");
    for (const char* button : {"NextRU.png", "NextRU.png", "NextRU.png", "DoneRU.png"}) {
        awaitTwinsPicture("a tutorial page");
        click(button);
    }
    twin.wait(3);
    awaitTwinsPicture("the garden");

    Process rival = start(settings);
    EXPECT_EQ(rival.exitCode(), 1);
    EXPECT_THAT(rival.output(), testing::HasSubstr("already running"));
    display.closeWindow();
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_EQ(first.output(), "");

    // A closed terminal and the quit key end the game as normally as a polite request does.
    for (const int stop : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
        const int lastLeft = savedOffTime();
        std::this_thread::sleep_for(kOneClockSecond);
        Process again = start(settings);
        display.awaitWindow();
        twin.restart();
        expected = withoutChild;
        awaitTwinsPicture("the progress screen of a game that has a child");
        harness::await("the start's save", [&] { return savedOffTime() > lastLeft; });
        const int started = savedOffTime();
        std::this_thread::sleep_for(kOneClockSecond);
        again.signal(stop);
        EXPECT_EQ(again.exitCode(), 0) << strsignal(stop);
        EXPECT_GT(savedOffTime(), started) << "the save on leaving, after " << strsignal(stop);
    }
    platform::SqliteStore store(home.path / "mivu/save.db");
    const engine::Settings saved(store);
    EXPECT_EQ(saved.getText("N"), "Mia");
    EXPECT_EQ(saved.getInt("MS1") / mivu::keyFactor("MS1"), 500);
}

// A still screen is not drawn again until something changes, so the window must ask for its picture back.
TEST_F(RealProgram, DrawsAStillScreenAgainWhenItsWindowWasCovered) {
    Process game = start({onDisplay, "LANG=ru_RU.UTF-8"});
    display.awaitWindow();
    awaitTwinsPicture("the main menu");
    createChild("Mia");
    awaitTwinsPicture("a tutorial page, where nothing moves");
    display.coverAndUncover();
    harness::await("the picture back", [&] { return likeness(display.pixels(), expected) > 0.9; });
    game.signal(SIGTERM);
    EXPECT_EQ(game.exitCode(), 0);
}

TEST_F(RealProgram, IsInstalledUnderAnyPrefixAndStartsAndSavesFromThere) {
    const fs::path root = home.path / "root";
    const fs::path build = platform::assetsFolder().parent_path();
    Process install({"env", "DESTDIR=" + root.string(), MIVU_CMAKE, "--install", build, "--prefix", "/usr"},
                    home.path / "install");
    ASSERT_EQ(install.exitCode(), 0) << install.output();
    const fs::path usr = root / "usr";

    // What a desktop's menu reads: the entry names the program and the icon, which is there at every size.
    const fs::path entry = usr / "share/applications" / (MIVU_APP_ID ".desktop");
    ASSERT_TRUE(fs::exists(entry));
    EXPECT_TRUE(fs::exists(usr / "bin" / entryValue(entry, "Exec")));
    const std::string icon = entryValue(entry, "Icon");
    EXPECT_EQ(icon, MIVU_APP_ID);
    for (const int side : {64, 128, 256, 512}) {
        const std::string size = std::to_string(side) + "x" + std::to_string(side);
        EXPECT_EQ(platform::pngSize(usr / "share/icons/hicolor" / size / "apps" / (icon + ".png")),
                  engine::Size(side, side))
            << size;
    }
    EXPECT_TRUE(fs::exists(usr / "share/icons/hicolor/scalable/apps" / (icon + ".svg")));
    EXPECT_TRUE(fs::exists(usr / "share/metainfo" / (MIVU_APP_ID ".metainfo.xml")));
    EXPECT_FALSE(fs::exists(usr / "share/mivu/.baked"));

    // Nothing is beside it, and it lies under another root than the one it was installed for: it finds its
    // assets from its own folder.
    Process installed = start({onDisplay, "LANG=ru_RU.UTF-8"}, {}, usr / "bin/mivu");
    display.awaitWindow();
    awaitTwinsPicture("the main menu of the installed game");
    display.act({"search", "--class", "^" + entryValue(entry, "StartupWMClass") + "$"});
    installed.signal(SIGTERM);
    EXPECT_EQ(installed.exitCode(), 0);
    EXPECT_EQ(installed.output(), "");
    platform::SqliteStore store(home.path / "mivu/save.db");
    EXPECT_EQ(engine::Settings(store).getInt("VERSION"), mivu::ChildData::dataVersion);
}

TEST_F(RealProgram, SaysInOneLineWhyItCannotStart) {
    const auto expectRefusal = [](Process&& program, int code, const std::string& why) {
        EXPECT_EQ(program.exitCode(), code);
        EXPECT_THAT(program.output(), testing::MatchesRegex("mivu: [^\n]*" + why + "[^\n]*\n"));
    };
    expectRefusal(start({onDisplay}, {"--size", "big"}), 2, "WxH");
    expectRefusal(start({"SDL_VIDEODRIVER=x11"}), 1, "no display");
    fs::copy(platform::assetsFolder().parent_path() / "mivu", home.path / "alone");
    expectRefusal(start({onDisplay}, {}, home.path / "alone"), 1, "assets folder");
}

}  // namespace
