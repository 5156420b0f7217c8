#include <gmock/gmock.h>

#include <SDL.h>
#include <sqlite3.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "baker/sources.h"
#include "harness/game.h"
#include "harness/save_lock.h"
#include "home/tutorial/tutorial.h"
#include "platform/png_size.h"
#include "platform/refusal_window.h"
#include "platform/saving_dialog.h"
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
// Far longer than the game takes to quit on a signal.
constexpr auto kLongerThanQuitting = std::chrono::seconds(2);
// Far longer than the game takes to see that its window was hidden.
constexpr auto kLongerThanHiding = std::chrono::seconds(1);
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

// A message window is in the colours of the game's pop-up panels: the paper, the ink of the words, and the
// paper's shade for its button, edged in the dark of the wood, which its label turns to under the pointer.
constexpr uint32_t kPaper = 0xFFF3D6;
constexpr uint32_t kInk = 0x5A3A26;
constexpr uint32_t kPaperShade = 0xECD3A0;
constexpr uint32_t kWoodEdge = 0x8A5D3B;

size_t pixelsOf(uint32_t colour, const Pixels& window) {
    constexpr uint32_t kColour = 0xFFFFFF;
    return size_t(std::ranges::count_if(window, [&](uint32_t pixel) { return (pixel & kColour) == colour; }));
}

// The pixels of the words in a message window, which SDL draws in one colour and without smoothing.
size_t wordPixels(const Pixels& window) {
    return pixelsOf(kInk, window);
}

// The words of a message window, on a line of stderr where no window can show them.
std::string wordsLine(std::string_view words) {
    std::string line = "mivu: " + std::string(words) + "\n";
    std::replace(line.begin(), line.end() - 1, '\n', ' ');
    return line;
}

// The processes that have this setting in their environment; none that has ended.
std::vector<int> processesWith(const std::string& setting) {
    std::vector<int> found;
    std::error_code ignored;  // a process may end while it is looked at
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc", ignored)) {
        const std::string name = entry.path().filename();
        if (!std::ranges::all_of(name, [](char letter) { return letter >= '0' && letter <= '9'; })) continue;
        std::ifstream environment(entry.path() / "environ");
        for (std::string line; std::getline(environment, line, '\0');) {
            if (line == setting) found.push_back(std::stoi(name));
        }
    }
    return found;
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
        // Options of env come before any variable, and a setting after the defaults, which it overrides.
        const auto isOption = [](const std::string& setting) { return setting.starts_with('-'); };
        std::vector<std::string> command{"env", "-i", "-C", "/"};
        std::ranges::copy_if(settings, std::back_inserter(command), isOption);
        command.insert(command.end(), {noon, "XDG_DATA_HOME=" + home.path.string(),
                                       // The graphics driver keeps memory until exit.
                                       "ASAN_OPTIONS=detect_leaks=0"});
        std::ranges::remove_copy_if(settings, std::back_inserter(command), isOption);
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

    // A value as it is on disk, read beside the running game.
    int savedValue(const std::string& key) const {
        sqlite3* database = nullptr;
        int value = 0;
        if (sqlite3_open_v2(save.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(database, kReadWaitMilliseconds);
            sqlite3_stmt* query = nullptr;
            const std::string sql = "SELECT value FROM settings WHERE key = '" + key + "'";
            sqlite3_prepare_v2(database, sql.c_str(), -1, &query, nullptr);
            if (query && sqlite3_step(query) == SQLITE_ROW) value = sqlite3_column_int(query, 0);
            sqlite3_finalize(query);
        }
        sqlite3_close(database);
        return value;
    }

    // The time of leaving.
    int savedOffTime() const { return savedValue("OT"); }

    // The main menu, once the start's save is on disk: the sound button there is a change that is saved at
    // once. Before there is a child, the game starts with the sound on, whatever was saved.
    void awaitMainMenuSaved() {
        display.awaitWindow();
        awaitTwinsPicture("the main menu");
        harness::await("the first save", [&] { return fs::exists(save); });
    }

    void switchSound(int switches) {
        for (int left = switches; left > 0; --left) {
            click(mivu::childData->soundOn ? "UI/MainMenu/SoundOn.png" : "UI/MainMenu/SoundOff.png");
            awaitTwinsPicture("the sound switched");
        }
    }

    // The line on stderr of a game that closed with the sound's switch unsaved.
    static testing::Matcher<std::string> soundLost() {
        return testing::MatchesRegex("(.*\n)?mivu: cannot save to [^\n]*lost: the keys [^\n]*SO[^\n]*\n");
    }

    // The program ends only once its message is closed.
    void expectMessageWindow(Process& program, const std::string& why) {
        display.closeWindow(display.awaitMessageWindow());
        EXPECT_EQ(program.exitCode(), 1);
        EXPECT_THAT(program.output(), testing::MatchesRegex("mivu: [^\n]*" + why + "[^\n]*\n"));
    }

    // Of the program, or of a message window of it.
    void expectNothingLeft() {
        harness::await("the message window gone", [&] { return display.messageWindow() == 0; });
        harness::await("every process of the program gone",
                       [&] { return processesWith("XDG_DATA_HOME=" + home.path.string()).empty(); });
    }

    harness::TemporaryFolder home;
    fs::path save = home.path / "mivu/save.db";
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
    expectMessageWindow(rival, "already running");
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
    // Started under nohup, it outlives its terminal.
    Process underNohup = start({"--ignore-signal=HUP", onDisplay});
    display.awaitWindow();
    underNohup.signal(SIGHUP);
    std::this_thread::sleep_for(kLongerThanQuitting);
    EXPECT_TRUE(underNohup.running()) << "ended by an ignored SIGHUP";
    underNohup.signal(SIGTERM);
    EXPECT_EQ(underNohup.exitCode(), 0);

    platform::SqliteStore store(save);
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

// How the game is installed: under a prefix with `cmake --install`, or as the Debian package lays it out.
struct Layout {
    std::string what;
    fs::path destination;  // DESTDIR, if any
    fs::path prefix;
    std::vector<std::string> components;  // every one, if none
    std::string programFolder;
    std::vector<std::string> settings;  // for where the save goes
    fs::path save;
};

std::vector<std::string> packageComponents() {
    std::vector<std::string> components;
    std::stringstream list(MIVU_PACKAGE_COMPONENTS);
    for (std::string component; std::getline(list, component, ',');) components.push_back(component);
    return components;
}

TEST_F(RealProgram, IsInstalledUnderAPrefixOrAsThePackageAndStartsAndSavesFromThere) {
    const fs::path build = platform::assetsFolder().parent_path();
    const fs::path local = home.path / ".local";
    const fs::path root = home.path / "root";
    // The default save's folder is share/mivu under ~/.local, which the install must leave to it.
    const Layout underLocal{.what = "under ~/.local",
                            .prefix = local,
                            .programFolder = "bin",
                            .settings = {"HOME=" + home.path.string(), "XDG_DATA_HOME="},
                            .save = local / "share/mivu/save.db"};
    const Layout asPackage{.what = "as the package",
                           .destination = root,
                           .prefix = "/usr",
                           .components = packageComponents(),
                           .programFolder = "games",
                           .save = home.path / "mivu/save.db"};
    for (const Layout& layout : {underLocal, asPackage}) {
        SCOPED_TRACE(layout.what);
        const std::vector<std::string> components =
            layout.components.empty() ? std::vector<std::string>{""} : layout.components;
        for (const std::string& component : components) {
            std::vector<std::string> command{"env", "DESTDIR=" + layout.destination.string(), MIVU_CMAKE};
            command.insert(command.end(), {"--install", build, "--prefix", layout.prefix});
            if (!component.empty()) command.insert(command.end(), {"--component", component});
            Process installing(command, home.path / ("install-" + component));
            ASSERT_EQ(installing.exitCode(), 0) << installing.output();
        }
        const fs::path installed =
            layout.destination.empty() ? layout.prefix : layout.destination / layout.prefix.relative_path();
        const fs::path share = installed / "share";

        // What a desktop's menu reads: the entry names the program and the icon, which is there at every
        // size.
        const fs::path entry = share / "applications" / (MIVU_APP_ID ".desktop");
        ASSERT_TRUE(fs::exists(entry));
        const fs::path program = installed / layout.programFolder / entryValue(entry, "Exec");
        EXPECT_TRUE(fs::exists(program));
        const std::string icon = entryValue(entry, "Icon");
        EXPECT_EQ(icon, MIVU_APP_ID);
        for (const int side : {64, 128, 256, 512}) {
            const std::string size = std::to_string(side) + "x" + std::to_string(side);
            EXPECT_EQ(platform::pngSize(share / "icons/hicolor" / size / "apps" / (icon + ".png")),
                      engine::Size(side, side))
                << size;
        }
        const std::vector<fs::path> alsoInstalled{
            "icons/hicolor/scalable/apps/" + icon + ".svg", "metainfo/" MIVU_APP_ID ".metainfo.xml",
            "man/man6/mivu.6.gz", "doc/mivu/copyright", "doc/mivu/changelog.gz"};
        for (const fs::path& file : alsoInstalled) {
            EXPECT_TRUE(fs::exists(share / file)) << file;
        }
        // The data's package has licences and a changelog of its own, and tells lintian why it overrides a
        // tag; no other install has them.
        const bool packaged = !layout.components.empty();
        for (const fs::path file :
             {"doc/mivu-data/copyright", "doc/mivu-data/changelog.gz", "lintian/overrides/mivu-data"}) {
            EXPECT_EQ(fs::exists(share / file), packaged) << file;
        }
        // gzip keeps no file name or date, which would make the bytes of each build differ.
        for (const fs::path file : {"man/man6/mivu.6.gz", "doc/mivu/changelog.gz"}) {
            constexpr char kNamed = 0x08;
            std::string head(8, '\0');
            std::ifstream(share / file, std::ios::binary).read(head.data(), std::ssize(head));
            EXPECT_EQ(head[3] & kNamed, 0) << file;
            EXPECT_EQ(head.substr(4), std::string(4, '\0')) << file << " is dated";
        }
        EXPECT_FALSE(fs::exists(share / "games/mivu/.baked"));
        EXPECT_FALSE(fs::exists(layout.save.parent_path())) << "the install wrote into the save's folder";

        // The font is a link to the system's, relative within the same prefix as Debian has its links.
        const fs::path font = fs::directory_iterator(share / "games/mivu/Fonts")->path();
        EXPECT_EQ(fs::read_symlink(font).is_relative(), layout.prefix == "/usr") << fs::read_symlink(font);
        // Under another root, the link leads to the system's fonts only once they are there too.
        if (!layout.destination.empty()) fs::create_directory_symlink("/usr/share/fonts", share / "fonts");

        Process version({program.string(), "--version"}, home.path / "version");
        EXPECT_EQ(version.exitCode(), 0);
        EXPECT_EQ(version.output(), "mivu " MIVU_VERSION "\n");

        // Nothing is beside it, and it may lie under another root than the one it was installed for: it finds
        // its assets from its own folder.
        std::vector<std::string> settings{onDisplay, "LANG=ru_RU.UTF-8"};
        settings.insert(settings.end(), layout.settings.begin(), layout.settings.end());
        Process game = start(settings, {}, program);
        display.awaitWindow();
        awaitTwinsPicture("the main menu of the installed game");
        display.act({"search", "--class", "^" + entryValue(entry, "StartupWMClass") + "$"});
        game.signal(SIGTERM);
        EXPECT_EQ(game.exitCode(), 0);
        EXPECT_EQ(game.output(), "");
        platform::SqliteStore store(layout.save);
        EXPECT_EQ(engine::Settings(store).getInt("VERSION"), mivu::ChildData::dataVersion);
    }
}

// Without one, making a GL context on X11 earns an X error, which would end the process.
TEST_F(RealProgram, PlaysInSoftwareWhereNoGlDriverCanBeLoaded) {
    Process game = start({onDisplay, "LANG=ru_RU.UTF-8", "LIBGL_DRIVERS_PATH=/nonexistent"});
    display.awaitWindow();
    awaitTwinsPicture("the main menu, drawn in software");
    click("PlayButton.png");
    awaitTwinsPicture("the creation screen, after a tap on Play");
    game.signal(SIGTERM);
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_THAT(game.output(), testing::MatchesRegex("mivu: OpenGL cannot be used [^\n]*software\n"));
}

// Where no window can show, the words of the window follow on stderr.
TEST_F(RealProgram, SaysInOneLineWhyItCannotStart) {
    const auto expectRefusal = [](Process&& program, int code, const std::string& why,
                                  std::string_view words = "") {
        EXPECT_EQ(program.exitCode(), code);
        const std::string output = program.output();
        const size_t firstLine = output.find('\n') + 1;
        EXPECT_THAT(output.substr(0, firstLine), testing::MatchesRegex("mivu: [^\n]*" + why + "[^\n]*\n"));
        EXPECT_EQ(output.substr(firstLine), words.empty() ? "" : wordsLine(words));
    };
    const std::string_view noWindow = platform::refusalWords(platform::Refusal::NoRenderer, "en");
    expectRefusal(start({onDisplay}, {"--size", "big"}), 2, "WxH");
    expectRefusal(start({"SDL_VIDEODRIVER=x11"}), 1, "no display", noWindow);
    expectRefusal(start({"LANG=ru_RU.UTF-8"}), 1, "no display",
                  platform::refusalWords(platform::Refusal::NoRenderer, "ru"));
    // A display named as empty is none, and is not asked for again.
    expectRefusal(start({"DISPLAY=", "WAYLAND_DISPLAY="}), 1, "no display", noWindow);
    // A display that is named but not there is asked for twice, the second time by its own driver, whose
    // reason SDL gives.
    constexpr const char* kNoSuchDisplay = ":987";
    const char* before = getenv("DISPLAY");
    const std::string kept = before ? before : "";
    setenv("DISPLAY", kNoSuchDisplay, 1);
    SDL_VideoInit("x11");
    const std::string reason = SDL_GetError();
    before ? setenv("DISPLAY", kept.c_str(), 1) : unsetenv("DISPLAY");
    expectRefusal(start({std::string("DISPLAY=") + kNoSuchDisplay}), 1,
                  std::string("on the display ") + kNoSuchDisplay + ": " + reason, noWindow);
    // With no assets beside it, and with an empty folder of them where an install puts them.
    fs::create_directories(home.path / "bin");
    fs::create_directories(home.path / "share/games/mivu");
    fs::copy(platform::assetsFolder().parent_path() / "mivu", home.path / "bin");
    Process alone = start({onDisplay}, {}, home.path / "bin/mivu");
    expectMessageWindow(alone, "assets folder in " + (home.path / "bin/assets").string() + ", " +
                                   (home.path / "share/games/mivu").string());
    Process homeless = start({onDisplay, "XDG_DATA_HOME="});
    expectMessageWindow(homeless, "nowhere to save");
}

// On a busy machine a display that is there may turn the game away as it starts: it asks once more, and
// plays.
TEST_F(RealProgram, StartsOnADisplayThatTurnedItAwayOnce) {
    const harness::DisplayBusyAtFirst busy(display.name());
    Process game = start({"DISPLAY=" + busy.name()});
    display.awaitWindow();
    EXPECT_EQ(busy.turnedAway(), 1);
    game.signal(SIGTERM);
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_EQ(game.output(), "");
}

// A save that cannot be read is set aside, and the new game's main menu says so, as the twin shows it.
TEST_F(RealProgram, SaysOnTheMainMenuThatADamagedSaveWasSetAside) {
    twin.step(2);
    expected = twin.graphics.paint();
    twin.memory.kept = engine::KeptAside::Save;
    twin.killAndRestart();

    fs::create_directories(save.parent_path());
    const std::string damaged = "not a database, but long enough to be looked at";
    std::ofstream(save) << damaged;
    Process game = start({onDisplay, "LANG=ru_RU.UTF-8"});
    display.awaitWindow();
    awaitTwinsPicture("the main menu, with the notice");
    EXPECT_THAT(twin.texts(), testing::Contains(testing::HasSubstr("не удалось")));
    game.signal(SIGTERM);
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_THAT(game.output(), testing::HasSubstr("damaged"));
    std::ifstream aside(save.string() + ".damaged");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), damaged);
}

// A damaged file among the assets, as a broken download or a failing disk leaves it, is refused in the
// window of missing files: at the start when its size gives it away, else as soon as the game reads it.
TEST_F(RealProgram, RefusesDamagedAssetsInAMessageWindowAndExits1) {
    const auto cutShort = [](const std::string& bytes) { return bytes.substr(0, 100); };
    const auto emptied = [](const std::string&) { return std::string(); };
    const auto zeroed = [](const std::string& bytes) { return std::string(bytes.size(), '\0'); };
    // Only pixels, so that the picture is measured as whole and fails only as it is decoded.
    const auto pixelsZeroed = [](std::string bytes) {
        constexpr size_t kZeroed = 64;
        std::fill_n(bytes.begin() + std::ptrdiff_t(bytes.find("IDAT") + 4), kZeroed, '\0');
        return bytes;
    };
    struct Damage {
        std::vector<fs::path> files;
        std::function<std::string(const std::string&)> harm;
        std::vector<std::string> said;      // on stderr, one after the other
        std::vector<std::string> settings;  // beyond the display
        bool readAfterPlay = false;         // only on the screen that Play opens
    };
    // At the start, the line names each file after the folders searched.
    const std::string atStart = "mivu: no complete assets folder in ";
    const std::string lacking = " files, missing or cut short: ";
    const std::string whilePlaying = "mivu: missing or broken among the assets: ";
    const Damage damages[] = {
        {{"UI/MainMenu/MainMenuBackground.png", "UI/MainMenu/PlayButton.png"},
         cutShort,
         {atStart, lacking + "UI/MainMenu/MainMenuBackground.png, UI/MainMenu/PlayButton.png;"},
         {}},
        {{"Fonts/System.ttf"}, emptied, {atStart, lacking + "Fonts/System.ttf;"}, {}},
        {{"UI/MainMenu/PlayButton.png"}, pixelsZeroed, {whilePlaying + "UI/MainMenu/PlayButton.png"}, {}},
        {{"Audio/Click.mp3"}, zeroed, {whilePlaying + "Audio/Click.mp3"}, {"SDL_AUDIODRIVER=dummy"}},
        {{"Fonts/Cooper.ttf"}, zeroed, {whilePlaying + "Fonts/Cooper.ttf"}, {}, true},
        {{"Child/Face.plist"}, zeroed, {whilePlaying + "Child/Face.plist"}, {}, true},
    };
    // The pixels of the words of each window, by whether it came at the start.
    std::map<bool, std::set<size_t>> wordsShown;
    const fs::path build = platform::assetsFolder().parent_path();
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.files.front().string());
        // The program beside its assets, the damaged ones copied and the rest linked.
        const harness::TemporaryFolder copy;
        fs::copy(build / "mivu", copy.path);
        fs::create_directory(copy.path / "assets");
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(build / "assets")) {
            const fs::path into = copy.path / "assets" / entry.path().lexically_relative(build / "assets");
            if (entry.is_directory()) {
                fs::create_directory(into);
            } else {
                fs::create_symlink(entry.path(), into);
            }
        }
        for (const fs::path& file : damage.files) {
            fs::remove(copy.path / "assets" / file);
            art::writeFile(copy.path / "assets" / file,
                           damage.harm(art::readSource(build / "assets" / file)));
        }
        std::vector<std::string> settings = damage.settings;
        settings.push_back(onDisplay);
        Process game = start(settings, {}, copy.path / "mivu");
        if (damage.readAfterPlay) {
            display.awaitWindow();
            awaitTwinsPicture("the main menu");
            click("PlayButton.png");
            twin.restart();
            expected.clear();
        }
        // Written once the game's own window has gone, if it had one.
        harness::await(damage.said.back(), [&] {
            const std::string output = game.output();
            size_t at = 0;
            for (const std::string& part : damage.said) {
                at = output.find(part, at);
                if (at == std::string::npos) return false;
            }
            return true;
        });
        const unsigned long message = display.awaitMessageWindow();
        // Off its button, whose label changes colour under the pointer.
        display.act({"mousemove", "0", "0"});
        size_t drawn = 0;
        harness::await("the words drawn", [&] {
            const size_t now = wordPixels(display.pixels(message));
            return std::exchange(drawn, now) == now && now > 0;
        });
        wordsShown[damage.said.front() == atStart].insert(drawn);
        display.closeWindow(message);
        EXPECT_EQ(game.exitCode(), 1);
    }
    // One window says that files are missing, the other that a file is damaged.
    ASSERT_EQ(wordsShown[true].size(), 1U);
    ASSERT_EQ(wordsShown[false].size(), 1U);
    EXPECT_NE(*wordsShown[true].begin(), *wordsShown[false].begin());
}

// Another program holds the save while the player changes something and closes the game. While it keeps
// trying, the window goes on drawing, and says that it is saving; when it gives up, a message window says so,
// and the game ends once that is closed, or with whatever ends the game meanwhile.
TEST_F(RealProgram, KeepsTryingToSaveOnLeavingAndSaysWhatItCouldNotSave) {
    const std::vector<std::string> settings{onDisplay, "LANG=ru_RU.UTF-8"};
    const auto switchSoundUnderLock = [&](int switches, const std::function<void()>& leave) {
        // Or the lock would make a save of its own.
        awaitMainMenuSaved();
        const harness::SaveLock lock(save);
        switchSound(switches);
        leave();
    };

    Process patient = start(settings);
    switchSoundUnderLock(1, [&] {
        patient.signal(SIGTERM);
        std::this_thread::sleep_for(std::chrono::seconds(1));
    });
    EXPECT_EQ(patient.exitCode(), 0) << patient.output();
    EXPECT_THAT(patient.output(), testing::HasSubstr("locked"));
    EXPECT_EQ(savedValue("SO"), 0);

    constexpr int kClosed = 1;
    const struct {
        const char* closed;
        std::function<void(Process&)> close;
        int endsMessage;  // the signal that ends the game while its message is up, or closing the message
        int exitCode;
    } cases[] = {
        {"by the close button", [&](Process&) { display.closeWindow(); }, kClosed, 1},
        {"by SIGTERM", [](Process& game) { game.signal(SIGTERM); }, SIGKILL, -1},
        {"by SIGHUP", [](Process& game) { game.signal(SIGHUP); }, SIGTERM, -1},
    };
    for (const auto& [closed, close, endsMessage, exitCode] : cases) {
        SCOPED_TRACE(closed);
        twin.restart();
        expected.clear();
        Process game = start(settings);
        switchSoundUnderLock(2, [&] {
            close(game);
            platform::openSavingDialog();
            awaitTwinsPicture("the sign that it is saving");
            display.coverAndUncover();
            harness::await("the sign drawn again",
                           [&] { return likeness(display.pixels(), expected) > 0.9; });
            display.awaitMessageWindow();
        });
        if (endsMessage == kClosed) {
            display.closeWindow(display.messageWindow());
        } else {
            game.signal(endsMessage);
        }
        EXPECT_EQ(game.exitCode(), exitCode);
        EXPECT_THAT(game.output(), soundLost());
        expectNothingLeft();
        EXPECT_EQ(savedValue("SO"), 0);
    }
}

// A full disk, unlike a lock, is not waited for on closing: a message window says at once what was lost.
TEST_F(RealProgram, SaysWhatAFullDiskKeptItFromSavingOnClosing) {
    // A file of the game's that would grow past its size fails to, and the game is not killed for it.
    Process game = start({"--ignore-signal=XFSZ", onDisplay, "LANG=ru_RU.UTF-8"});
    awaitMainMenuSaved();
    // No room is left beyond the log as it is now, which is larger than the lines of stderr will be.
    harness::await("the start's save in the log", [&] { return fs::file_size(save.string() + "-wal") > 0; });
    game.limitFileSize(fs::file_size(save.string() + "-wal"));
    // The twin fails alike, and shows the same notice that the game is not saving.
    twin.memory.failing = true;
    switchSound(1);
    // Waiting would save nothing, so the game does not say over itself that it is saving.
    platform::openSavingDialog();
    twin.step(2);
    const Pixels saying = twin.graphics.paint();
    bool saidSaving = false;
    display.closeWindow();
    harness::await("a message window, or the end of the game", [&] {
        saidSaving = saidSaving || likeness(display.pixels(), saying) > 0.9;
        return display.messageWindow() != 0 || !game.running();
    });
    ASSERT_NE(display.messageWindow(), 0U) << game.output();
    EXPECT_FALSE(saidSaving);
    display.closeWindow(display.messageWindow());
    EXPECT_EQ(game.exitCode(), 1);
    EXPECT_THAT(game.output(), soundLost());
    EXPECT_EQ(savedValue("SO"), 0);
}

// A change that a lock held back is saved while the window is hidden, once the lock ends.
TEST_F(RealProgram, SavesWhileHiddenWhatALockHeldBack) {
    Process game = start({onDisplay});
    display.awaitWindow();
    awaitTwinsPicture("the main menu");
    harness::await("the first save", [&] { return fs::exists(save); });
    {
        const harness::SaveLock lock(save);
        // Off and on again, which is saved as a change, from no setting at all.
        for (const char* button : {"UI/MainMenu/SoundOn.png", "UI/MainMenu/SoundOff.png"}) {
            click(button);
            awaitTwinsPicture("the sound switched");
        }
        harness::await("the change refused",
                       [&] { return game.output().find("locked") != std::string::npos; });
        display.act({"windowunmap", "--sync", "%window"});
        std::this_thread::sleep_for(kLongerThanHiding);
    }
    harness::await("the sound saved", [&] { return savedValue("SO") / mivu::keyFactor("SO") == 1; });
    game.signal(SIGTERM);
    EXPECT_EQ(game.exitCode(), 0);
}

// Whatever ends the game ends the message window that says why it cannot start, and nothing of it is left
// running; a parent closes it with the keyboard too. The words are there in either language, in the game's
// colours.
TEST_F(RealProgram, TheMessageWindowGoesWithTheGameAndShowsItsWords) {
    fs::create_directories(home.path / "bin");
    fs::copy(platform::assetsFolder().parent_path() / "mivu", home.path / "bin");
    size_t englishWords = 0;
    constexpr int kClosedByAKey = 0;
    const struct {
        const char* language;
        int stop;  // the signal that ends the game, or none
        const char* key = nullptr;
    } cases[] = {{"LANG=C.UTF-8", SIGTERM},
                 {"LANG=ru_RU.UTF-8", SIGKILL},
                 {"LANG=ru_RU.UTF-8", SIGHUP},
                 {"LANG=C.UTF-8", SIGINT},
                 {"LANG=C.UTF-8", kClosedByAKey, "Escape"},
                 {"LANG=ru_RU.UTF-8", kClosedByAKey, "Return"}};
    for (const auto& [language, stop, key] : cases) {
        SCOPED_TRACE(std::string(language) + ", " + (key ? key : strsignal(stop)));
        Process alone = start({onDisplay, language}, {}, home.path / "bin/mivu");
        const unsigned long message = display.awaitMessageWindow();
        // Off the button, whose label changes colour under the pointer.
        display.act({"mousemove", "0", "0"});
        if (englishWords == 0) {
            harness::await("the words drawn", [&] {
                const size_t drawn = wordPixels(display.pixels(message));
                return std::exchange(englishWords, drawn) == drawn && drawn > 0;
            });
        } else {
            harness::await("about as many words as in English",
                           [&] { return wordPixels(display.pixels(message)) > englishWords / 2; });
        }
        const Pixels shown = display.pixels(message);
        EXPECT_GT(pixelsOf(kPaper, shown), shown.size() / 2) << "the paper";
        EXPECT_GT(pixelsOf(kPaperShade, shown), 0U) << "the button";
        const size_t edge = pixelsOf(kWoodEdge, shown);
        EXPECT_GT(edge, 0U) << "the button's edge";
        if (key) {
            // The pointer onto the middle of the button, the box of the paper's shade, before the key.
            const int width = display.width(message);
            int left = width;
            int right = 0;
            int top = int(shown.size()) / width;
            int bottom = 0;
            for (size_t at = 0; at < shown.size(); ++at) {
                if ((shown[at] & 0xFFFFFF) != kPaperShade) continue;
                left = std::min(left, int(at) % width);
                right = std::max(right, int(at) % width);
                top = std::min(top, int(at) / width);
                bottom = std::max(bottom, int(at) / width);
            }
            display.act({"mousemove", "--window", std::to_string(message), std::to_string((left + right) / 2),
                         std::to_string((top + bottom) / 2)});
            harness::await("the button's label in the wood's colour",
                           [&] { return pixelsOf(kWoodEdge, display.pixels(message)) > edge; });
            display.act({"key", "--window", std::to_string(message), key});
            EXPECT_EQ(alone.exitCode(), 1);
        } else {
            alone.signal(stop);
            alone.exitCode();
        }
        expectNothingLeft();
    }
}

}  // namespace
