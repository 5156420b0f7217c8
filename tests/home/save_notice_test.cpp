#include <gmock/gmock.h>

#include "harness/game.h"
#include "home/main_menu/main_menu.h"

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

}  // namespace
}  // namespace mivu
