#include <gmock/gmock.h>

#include "harness/game.h"
#include "home/main_menu/main_menu.h"
#include "home/rooms/garden.h"
#include "state/screens.h"

namespace mivu {
namespace {

using harness::MemoryStore;

constexpr double kAnHour = 3600;

// The notice that says it, or null.
engine::Ref<engine::Label> notice(const harness::Game& game, const char* words) {
    for (const auto& label : game.all<engine::Label>()) {
        if (label->text().find(words) != std::string::npos) return label;
    }
    return nullptr;
}

// A start with a child goes through seconds of a loading bar. What the player is to be told waits for the
// main menu, and stays there long enough to be read by someone who was not looking yet.
TEST(SaveNotices, DueAtTheStartWaitForTheMainMenuAndStayTenSecondsUntouched) {
    const struct {
        const char* what;
        void (*spoil)(MemoryStore&);
        const char* words;
    } cases[] = {
        {"an older log set aside", [](MemoryStore& store) { store.kept = engine::KeptAside::Log; },
         "older copy"},
        {"a folder that cannot be written to", [](MemoryStore& store) { store.failing = true; }, "not being"},
    };
    for (const auto& [what, spoil, words] : cases) {
        SCOPED_TRACE(what);
        harness::Game game({.children = 2});
        spoil(game.memory);
        // Time away changes the needs, which the loading bar saves.
        game.restart(kAnHour);
        bool underTheBar = false;
        game.waitUntil([&] {
            if (game.screen<MainMenu>()) return true;
            underTheBar = underTheBar || notice(game, words);
            return false;
        });
        EXPECT_FALSE(underTheBar);
        ASSERT_TRUE(notice(game, words));
        game.wait(9.9);
        ASSERT_TRUE(notice(game, words));
        EXPECT_EQ(notice(game, words)->opacity, 1);
        game.wait(1.2);
        EXPECT_FALSE(notice(game, words));
    }
}

// A pop-up over the screen, such as the rewarded card, dims it and takes every touch, and a fade leaves the
// screen under it: a notice that falls due meanwhile waits for the screen that takes touches next.
TEST(SaveNotices, DueUnderAPopUpOrAFadeWaitForTheScreenThatTakesTouchesNext) {
    const struct {
        const char* what;
        std::function<void(harness::Game&)> cover;
        std::function<void(harness::Game&)> uncover;
    } cases[] = {
        {"the rewarded card",
         [](harness::Game& game) {
             game.open(Screen::VideoWheel);
             game.tap("WatchForSpin.png");
             ASSERT_TRUE(game.shows("AdCard.png"));
         },
         [](harness::Game& game) {
             game.tap("Kits/Close.png");
             game.step();
         }},
        {"the fade from the main menu into the garden",
         [](harness::Game& game) {
             game.waitFor<MainMenu>();
             game.tap("PlayButton.png");
         },
         [](harness::Game& game) {
             game.waitFor<Garden>();
             game.step();
         }},
    };
    for (const auto& [what, cover, uncover] : cases) {
        SCOPED_TRACE(what);
        // With both children made, Play leads to the garden.
        harness::Game game({.children = 2});
        cover(game);
        const int attempts = game.memory.attempts;
        game.memory.failing = true;
        ++childData->money;
        childData->SaveAllData();
        game.step();
        ASSERT_TRUE(game.engine().stage.dialog() || game.engine().stage.isFading());
        ASSERT_GT(game.memory.attempts, attempts) << "nothing failed to be saved";
        EXPECT_FALSE(notice(game, "not being"));
        uncover(game);
        EXPECT_TRUE(notice(game, "not being"));
    }
}

}  // namespace
}  // namespace mivu
