/*
 * Gives the game saves that it would not write itself, and a store that refuses to write, and
 * checks that it can still be played and saves again. The first test puts odd values straight into
 * the store in memory. The next two write damaged bytes to a SQLite file, which must be read or
 * else kept aside under a name ending in ".damaged". The last lets commits fail for a while and
 * then work again.
 */
#include <gmock/gmock.h>

#include "baker/sources.h"
#include "harness/damaged_saves.h"
#include "home/main_menu/main_menu.h"
#include "platform/sqlite_store.h"
#include "robustness/every_screen.h"
#include "robustness/monkey.h"
#include "state/key_table.h"
#include "state/saved_format.h"

namespace robustness {
namespace {

using harness::Game;
using mivu::childData;
using platform::SqliteStore;

// The game's own key table is added to the names listed here, so a field new to that table is
// covered by itself. A key that is in both merely gets its value drawn again.
std::vector<std::string> everyKey() {
    std::vector<std::string> keys = {
        "BS", "OT", "VERSION", "GP", "SP", "BP", "TFP", "review.requests", "review.answered", "DRD"};
    // Gives seven keys, from DL10 to DL40 with both ends included.
    for (int day = 10; day <= 40; day += 5) keys.push_back("DL" + std::to_string(day));
    for (int food = 1; food <= 24; ++food) keys.push_back("TF" + std::to_string(food));
    for (const mivu::SavedKey& key : mivu::keyTable().fullSave) keys.push_back(key.name);
    return keys;
}

engine::SettingValue anyValue(const std::string& key, Dice& dice) {
    // A key that begins with N draws from one case and so gets bytes each time. Other keys draw
    // from eight, of which 4 to 7 fall to the default, so half of their values lie in or near a
    // table.
    switch (dice.below(key.starts_with('N') ? 1 : 8)) {
        case 0: return dice.bytes(dice.pick({0, 5, 300}));
        case 1: return dice.anyInt();
        // Scaled as saved numbers are, so that the game reads back the small number drawn here.
        case 2: return dice.pick({INT32_MIN, INT32_MAX});
        case 3: return dice.between(-2, 110) * mivu::keyFactor(key);
        // In a table, or just past either end of one.
        default: return dice.between(-1, dice.pick({2, 15})) * mivu::keyFactor(key);
    }
}

TEST(DamagedSave, AnyValueInAnyKeyCanBePlayedOnEveryScreen) {
    forEachSeed(4, [](Dice& dice) {
        Game game({.children = 2}, anyDevice(dice));
        // The number of keys left alone for each one changed, on average: 4 spares four keys in
        // five, while 0, picked half the time, changes them all.
        const int spared = dice.pick({0, 0, 1, 4});
        for (const std::string& key : everyKey()) {
            if (dice.below(spared + 1) == 0) game.memory.values[key] = anyValue(key, dice);
        }
        // The values were put into the store behind the running game, which reads them when it
        // starts again here.
        game.killAndRestart();
        Monkey monkey(game, dice);
        monkey.goHome();
        onEveryScreen(game, dice, [&] {
            for (int touches = 0; touches < 10; ++touches) monkey.browse();
            monkey.touch();
            if (dice.oneIn(4)) game.stayAway();
        });
    });
}

// SQLite has no checksums, so damage inside a value goes unnoticed and is played like any other value.
TEST(DamagedSave, ABrokenFileIsReadOrKeptAsideAndTheGameSavesAgain) {
    forEachSeed(40, [](Dice& dice) {
        const harness::TemporaryFolder folder;
        const std::string file = folder.path / "save.db";
        {
            // The scope closes the store before its file is read and overwritten below.
            SqliteStore store(file);
            Game({.children = 2}, {.store = &store}).background();
        }
        const std::string bytes = damaged(art::readSource(file), dice);
        art::writeFile(file, bytes);
        // SQLite looks for these two files beside a database when it opens it, so random ones must
        // not stop the game either.
        if (dice.oneIn(4)) art::writeFile(file + "-journal", dice.bytes(dice.below(9000)));
        if (dice.oneIn(4)) art::writeFile(file + "-wal", dice.bytes(dice.below(9000)));

        std::vector<std::string> reports;
        SqliteStore store(file, [&](const std::string& line) { reports.push_back(line); });
        // Nothing loaded from a file that had bytes means that it was given up as damaged. There
        // must then be exactly one report, and the file kept aside must equal the damaged one byte
        // for byte. A file cut down to nothing is left out of this check.
        if (store.load().empty() && !bytes.empty()) {
            EXPECT_THAT(reports, testing::ElementsAre(testing::HasSubstr("damaged")));
            EXPECT_TRUE(std::filesystem::exists(file + ".damaged") &&
                        art::readSource(file + ".damaged") == bytes);
        }
        Game game({.gold = 1234}, {.store = &store});
        game.open(mivu::Screen::Garden);
        EXPECT_EQ(childData->money, 1234) << testing::PrintToString(reports);
    });
}

// The new game begins on the main menu, which says what became of the old one until the player touches it;
// the touch still does what it would have done.
TEST(DamagedSave, IsSaidOnTheMainMenuOfTheNewGame) {
    const harness::TemporaryFolder folder;
    const std::filesystem::path saves = folder.path / "mivu";
    const std::string file = saves / "save.db";
    {
        SqliteStore store(file);
        Game({.children = 2}, {.store = &store}).background();
    }
    const struct {
        const char* language;
        const char* words;
    } languages[] = {{"en", "could not be read"}, {"ru", "не удалось"}};
    // The sound file is read once, before the loop body first removes it.
    for (const auto& [what, bytes] : harness::damagedSaves(art::readSource(file), folder.path)) {
        for (const auto& [language, words] : languages) {
            SCOPED_TRACE(what + ", " + language);
            // Clears the whole folder, so that a ".damaged" file kept for the row before cannot
            // satisfy the check below.
            std::filesystem::remove_all(saves);
            std::filesystem::create_directories(saves);
            art::writeFile(file, bytes);
            SqliteStore store(file, [](const std::string&) {});
            Game game({.children = 0}, {.language = language, .store = &store});
            game.step();
            // On to the next row, whichever fails.
            if (!game.screen<mivu::MainMenu>()) {
                ADD_FAILURE() << "not on the main menu";
                continue;
            }
            EXPECT_THAT(game.texts(), testing::Contains(testing::HasSubstr(words)));
            EXPECT_TRUE(std::filesystem::exists(file + ".damaged") &&
                        art::readSource(file + ".damaged") == bytes);

            game.tap("UI/MainMenu/SoundOn.png");
            game.wait(0.5);
            EXPECT_THAT(game.texts(), testing::Not(testing::Contains(testing::HasSubstr(words))));
            EXPECT_FALSE(childData->soundOn);
        }
    }
}

// Longer than the longest pause between two tries of a failing store.
constexpr double kLongestRetryPause = 8.1;

TEST(FailingStore, KeepsTheOldSaveAndCatchesUpOnceItWorksAgain) {
    forEachSeed(1, [](Dice& dice) {
        Game game({.gold = 90'000, .crystals = 900, .level = 40}, anyDevice(dice));
        // Set only after the game has saved its starting purse, which is why MS1 still holds
        // 90'000 further down.
        game.memory.failing = true;
        Monkey monkey(game, dice);
        for (const mivu::Screen shop : {mivu::Screen::Wardrobe, mivu::Screen::Interior}) {
            game.open(shop);
            for (int touches = 0; touches < 100; ++touches) monkey.browse();
            monkey.goHome();
        }
        game.stayAway();
        const int gold = childData->money;
        // Makes sure that something was bought. Had the gold not changed, an old save and a new
        // one would look the same to the checks that follow.
        ASSERT_LT(gold, 90'000);
        EXPECT_EQ(game.saved("MS1"), 90'000);

        game.memory.failing = false;
        // Waits longer than any pause between tries, so that at least one falls after the store
        // works again.
        game.wait(kLongestRetryPause);
        // After the restart childData comes from the store, so the comparison shows what was saved
        // and not what was still in memory.
        game.killAndRestart();
        EXPECT_EQ(childData->money, gold);
    });
}

}  // namespace
}  // namespace robustness
