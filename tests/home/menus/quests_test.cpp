/*
 * Checks which quest cards carry the "completed" stamp and that the list can be scrolled to its
 * end and left. A stamp is traced to its card through the parent sprite's picture. The settings
 * are written before the screen opens, which then shows them.
 */
#include <gmock/gmock.h>

#include "harness/game.h"
#include "home/rooms/kitchen.h"
#include "state/saved_format.h"

namespace mivu {
namespace {

using namespace harness;

// Level 4 stamps nothing and level 5 the first card. The other cards each follow a key of their
// own, so the row with both has two stamps, expected in the order of the cards.
TEST(Quests, EachIsStampedByTheLevelOrItsOwnKey) {
    const struct {
        int level;
        const char* key;
        int value;
        std::vector<std::string> stamped;
    } cases[] = {
        {4, "BP", 0, {}},
        {5, "BP", keyFactor("BP"), {"UI/Quests/1.png", "UI/Quests/2.png"}},
        {1, "SP", keyFactor("SP"), {"UI/Quests/3.png"}},
        {1, "GP", keyFactor("GP"), {"UI/Quests/4.png"}},
        {1, "TFP", 1, {"UI/Quests/5.png"}},
    };
    for (const auto& [level, key, value, expected] : cases) {
        Game game({.level = level});
        engine::settings().setInt(key, value);
        game.open(Screen::Quests);
        std::vector<std::string> stamped;
        for (const auto& stamp : game.findAll("completed.png"))
            stamped.push_back(dynamic_cast<engine::Sprite&>(*stamp->parent()).picture());
        EXPECT_EQ(stamped, expected) << key;
    }
}

TEST(Quests, TheListScrollsToItsLastCardAndBackLeadsToTheRoom) {
    Game game({}, {.screen = kTabletScreen});
    game.open(Screen::Quests, Room::Kitchen);
    // Dragging upwards brings the lower cards into view, and the wait lets the list come to rest
    // before the last card is measured.
    game.drag({384, 200}, {384, 880}, 20);
    game.wait(2);
    EXPECT_GT(game.get("Quests/5.png")->worldBox().bottom(), 151);
    game.tap("Back_Button.png");
    game.waitFor<Kitchen>(2);
}

}  // namespace
}  // namespace mivu
