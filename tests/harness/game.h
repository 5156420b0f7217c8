#pragma once

#include "harness/harness.h"
#include "state/child_data.h"
#include "state/screens.h"

namespace harness {

// The save that a test starts from. The children are Mia and Leo, awake, with full needs and free clothes.
struct Family {
    int children = 1;  // 0 leaves the store as it is: empty, unless the test brought its own
    int gold = 500;
    int crystals = 2;
    int level = 1;
};

// The real game, just launched and showing its first screen. A test may change `mivu::childData` freely.
// An asset that the game asked for in vain fails the test, unless the test clears `device.missing`.
//
//     Game game({.children = 2, .gold = 5000}, {.language = "ru"});
//     game.open(Screen::Wardrobe);
//     game.tap("Hair_Button.png");
class Game : public Harness {
public:
    explicit Game(const Family& family = {}, const Setup& setup = {});
    ~Game() override;

    // Opens a screen with the scene codes, and the other state, of a player who comes from that room.
    void open(mivu::Screen target, mivu::Room from = mivu::Room::Garden);
    // Opens any screen class, and prepares nothing.
    template <class T>
    engine::Ref<T> open() {
        engine::replaceScene(T::createScene());
        step();
        return waitFor<T>();
    }
    // Runs until that screen is shown, with no fade going on.
    template <class T>
    engine::Ref<T> waitFor(double timeoutSeconds = 30) {
        waitUntil([this] { return screen<T>() != nullptr; }, timeoutSeconds);
        return screen<T>();
    }

    // Starts the family over, without a new process.
    static void resetFamily(const Family& family);

    void background() { engine().enterBackground(); }
    void foreground() { engine().enterForeground(); }
    // To the background and back.
    void stayAway(double seconds = 0);

    // A new process on what was committed; the old one first went to the background, as on a clean exit.
    void restart(double secondsAway = 0);
    // The same, but the old one had no chance to save.
    void killAndRestart(double secondsAway = 0);

    // What has been committed, decoded: saved("MS1") is the gold. A missing key reads as 0.
    int saved(std::string_view key) const;
    // For the keys that have no factor, such as "OT", "VERSION" and "TF1".
    int savedRaw(std::string_view key) const;
    std::string savedText(std::string_view key) const;

private:
    engine::Store& store;
};

}  // namespace harness
