/*
 * Checks how the game's progress is written to a store and read back: that no field is lost, that
 * keys and their factors stay fixed, and that damaged values are mended or at least survived. The
 * state lives in the global childData, while a harness Game supplies the store, the clock and the
 * restarts. A typical test changes childData or the stored values, makes the game save or die, and
 * compares what comes back. The last two tests look at the key table itself, without running a
 * game.
 */
#include <gmock/gmock.h>

#include <climits>
#include <random>

#include "harness/game.h"
#include "platform/sqlite_store.h"
#include "state/key_table.h"
#include "state/saved_format.h"

namespace mivu {
namespace {

using harness::Game;

// Every saved number and flag, listed apart from the key table so that one missing there is noticed.
void forEachSavedField(auto visit) {
    ChildData& d = *childData;
    // The comma fold visits the fields from left to right, so each walk meets them in the same
    // order. savedFields() relies on that, as its results are compared by position.
    const auto each = [&](auto&... fields) { (visit(fields), ...); };
    // for_each takes its function by value, so std::ref makes it call the one visitor instead of a
    // copy.
    const auto eachOf = [&](auto&... arrays) { (std::ranges::for_each(arrays, std::ref(visit)), ...); };
    each(d.mood, d.hunger, d.hygiene, d.energy, d.money, d.crystals, d.level, d.experience, d.gender,
         d.secondGender, d.sleepState, d.spinTime, d.secondChildCreated, d.soundOn);
    eachOf(d.appearance, d.secondAppearance, d.clothesColor, d.secondClothesColor, d.interior, d.plateFood,
           d.slidePuzzlePictureSolved, d.skinColorOwned, d.wardrobeOwned, d.wardrobeUnlocked, d.interiorOwned,
           d.interiorUnlocked, d.colorOwned);
    for (GameRecord& record : d.gameRecords) each(record.gold, record.silver, record.bronze, record.best);
}

// Flattens ints, unsigned numbers, enums and flags into one signed type wide enough for all of
// them, so that a single comparison covers the whole state.
std::vector<std::int64_t> savedFields() {
    std::vector<std::int64_t> values;
    forEachSavedField([&](auto field) { values.push_back(static_cast<std::int64_t>(field)); });
    return values;
}

// Numbers each field. A flag gets one bit of its number, so any two flags differ for some `bit`.
void numberFields(int bit) {
    int number = 0;
    forEachSavedField([&]<typename T>(T& field) {
        ++number;
        // The shift binds tighter than the &. The fifth field, if a flag, is 1 for bits 0 and 2
        // and 0 for bit 1, as 5 is 101 in binary; if a number, it is 5 for bit 0 and 14 for bit 9.
        // Counting starts at 1, as a flag numbered 0 would stay false in all rounds.
        field = static_cast<T>(std::is_same_v<T, bool> ? number >> bit & 1 : number + bit);
    });
    // A load would empty these for a larger number.
    for (int slot : {4, 5, 6, 7, 22, 23, 30}) childData->interior[InteriorSlot{slot}] *= -1;
}

TEST(Saving, EveryFieldSurvivesAnExitThroughSqlite) {
    const harness::TemporaryFolder folder;
    // Ten bits tell apart the numbers up to 1023.
    for (int bit = 0; bit < 10; ++bit) {
        std::vector<std::int64_t> expected;
        {
            // Locals are destroyed in reverse order, so at the end of this scope the game goes
            // before the store it uses, and both are gone before the file is opened again.
            platform::SqliteStore store(folder.path / "save.db");
            Game game({}, {.store = &store});
            numberFields(bit);
            childData->name = "Маша";
            // The quotes and the comment mark would change an SQL statement that had the text
            // pasted into it.
            childData->secondName = "O'N\"; --";
            // Taken before the save, so that a field altered by saving shows up as a difference
            // too.
            expected = savedFields();
            childData->SaveSettings();
            game.background();
        }
        platform::SqliteStore store(folder.path / "save.db");
        Game game({.children = 0}, {.store = &store});
        EXPECT_EQ(savedFields(), expected) << "bit " << bit;
        EXPECT_EQ(childData->name, "Маша");
        EXPECT_EQ(childData->secondName, "O'N\"; --");
    }
}

TEST(Saving, AFullSaveIsOneCommit) {
    Game game;
    numberFields(0);
    childData->SaveAllData();
    game.step(2);
    EXPECT_EQ(game.memory.commits, 1);
    EXPECT_EQ(game.saved("T48"), childData->gameRecords[MiniGame::Evade].best);
}

// Players' saves depend on all of this.
TEST(Saving, KeysAndFactorsStayWhereTheyAre) {
    // These pointers are taken before the Game exists and used after its start, so childData must
    // remain the same object throughout.
    ChildData& d = *childData;
    // A key cannot be worked out from an index: IO310 is wardrobeOwned[38], while IO39 is
    // wardrobeOwned[40].
    const std::pair<const char*, bool*> flags[] = {
        {"IO06", &d.skinColorOwned[5]},
        {"IO1", &d.wardrobeOwned[0]},
        {"IO310", &d.wardrobeOwned[38]},
        {"IO39", &d.wardrobeOwned[40]},
        {"IU1", &d.wardrobeUnlocked[6]},
        {"IU141", &d.wardrobeUnlocked[45]},
        {"IO63", &d.interiorOwned[14]},
        {"IO322", &d.interiorOwned[15]},
        {"IO64", &d.interiorOwned[16]},
        {"IU139", &d.interiorUnlocked[90]},
        {"IO303", &d.colorOwned[97]},
        {"IO302", &d.colorOwned[180]},
        {"T32", &d.slidePuzzlePictureSolved[3]},
        {"T33", &d.gameRecords[MiniGame::Pursuers].gold},
    };
    // Keys that look alike may belong to different children: CA11 is the first child's shoes, CA12
    // the second child's head accessory.
    const std::pair<const char*, int*> numbers[] = {
        {"MS6", &d.hunger},
        {"FD3", &d.plateFood[2]},
        {"T28", &d.gameRecords[MiniGame::SlidePuzzle].best},
        {"CA11", &d.appearance[AppearanceSlot::Shoes]},
        {"CA012", &d.secondAppearance[AppearanceSlot::SkinColor]},
        {"CA12", &d.secondAppearance[AppearanceSlot::HeadAccessory]},
        {"CA73", &d.clothesColor[Garment::TShirt]},
        {"CA92", &d.secondClothesColor[Garment::NekoEars]},
        {"I12", &d.interior[InteriorSlot::KitchenWindow]},
    };
    Game game;
    // T is deduced from both the pointer and the value, so the two must agree: true goes with a
    // bool, 42 with an int.
    const auto expectSavedAs = [&]<typename T>(const char* key, T* field, T value) {
        *field = value;
        game.stayAway();
        EXPECT_EQ(game.saved(key), value) << key;
    };
    for (const auto& [key, flag] : flags) expectSavedAs(key, flag, true);
    for (const auto& [key, number] : numbers) expectSavedAs(key, number, 42);

    // savedRaw() gives the number with its factor still in it: 500 is stored as 521500. The flag
    // below is a 1 stored as 1065, and the time is in plain seconds.
    EXPECT_EQ(game.savedRaw("MS1"), 500 * 1043);
    EXPECT_EQ(game.savedRaw("IO322"), 1065);
    EXPECT_EQ(game.savedRaw("OT"), 100 * kSecondsPerDay + 12 * 3600);
}

TEST(Saving, RichesStopAtTheLimitAndNeverTurnNegative) {
    Game game;
    // The second round adds to amounts that are already at the limit, where a plain int sum would
    // overflow.
    for (int i = 0; i < 2; ++i) {
        childData->addGold(INT_MAX);
        childData->addCrystals(INT_MAX);
        childData->addExperience(INT_MAX);
    }
    childData->gameRecords[MiniGame::Sky].best = INT_MAX;
    game.restart();
    EXPECT_EQ(childData->money, kMaxAmount);
    EXPECT_EQ(childData->crystals, kMaxAmount);
    EXPECT_EQ(childData->experience, std::uint32_t{kMaxAmount});
    // A record need only reach the limit, not equal it. Had its product with the key's factor
    // wrapped round, it could come back far lower or negative.
    EXPECT_GE(childData->gameRecords[MiniGame::Sky].best, kMaxAmount);
}

TEST(LoadingASave, MendsOnlyWhatItHasARuleFor) {
    // Both numbers are without the key's factor. I4 keeps a 2 but turns a 3 into 0, whereas I1
    // keeps a 9 and T28 even a -7.
    const struct {
        const char* key;
        int stored;
        int loaded;
    } cases[] = {
        {"I4", 2, 2},  {"I4", 3, 0},    {"I30", 2, 0},  {"I1", 9, 9},    {"CA2", -1, 1},
        {"CA4", 0, 1}, {"CA4", -1, -1}, {"CA8", 0, 1},  {"CA13", 0, 0},  {"SC10", 2, 1},
        {"IO1", 2, 0}, {"IO1", -1, 1},  {"MS1", -7, 0}, {"T28", -7, -7},
    };
    Game game;
    for (const auto& row : cases) {
        game.memory.values[row.key] = row.stored * keyFactor(row.key);
        // The game is killed so that no save on leaving replaces the planted value. Going to the
        // background afterwards writes the mended value out, where the check reads it.
        game.killAndRestart();
        game.background();
        EXPECT_EQ(game.saved(row.key), row.loaded) << row.key << " holding " << row.stored;
    }
}

TEST(LoadingASave, OfArbitraryValuesLeavesAGameThatRuns) {
    Game game;
    // The seed is fixed and the standard defines this generator's sequence, so a failing round
    // comes up again on the next run.
    std::mt19937 random(1);
    for (int round = 0; round < 40; ++round) {
        for (auto& [key, value] : game.memory.values) {
            // From -3 to 16 before the factor, which is near the range of real codes.
            const int small = (static_cast<int>(random() % 20) - 3) * keyFactor(key);
            // The small value stands twice, so it is picked about one time in three. The text is
            // of the wrong type for a number and is not valid UTF-8.
            const engine::SettingValue choices[] = {INT_MIN, INT_MAX, static_cast<int>(random()),
                                                    small,   small,   std::string("\xff")};
            value = choices[random() % std::size(choices)];
        }
        // Without this, a random ICC could make the load find no child and pass over the rest of
        // the save.
        game.memory.values["ICC"] = keyFactor("ICC");
        game.killAndRestart();
        EXPECT_THAT((std::array{childData->mood, childData->hunger, childData->hygiene, childData->energy}),
                    testing::Each(testing::AllOf(testing::Ge(0), testing::Le(100))));

        game.wait(0.5);
        childData->UpdateStats();
        childData->LevelUp();
        childData->ExpPercentCalc();
        childData->inColoring = true;
        childData->currentScene = round % 2 ? SceneCode::Wardrobe : SceneCode::BedroomInterior;
        game.stayAway(1000);
    }
}

TEST(FullSaveBatches, HoldEveryKeyOnceButGoldAndCrystals) {
    std::vector<std::size_t> sizes;
    std::set<std::string> names;
    for (std::span<const SavedKey> batch : fullSaveBatches()) {
        sizes.push_back(batch.size());
        for (const SavedKey& key : batch) names.insert(key.name);
    }
    // The order and size of the batches are pinned, not just their sum, which is 670.
    EXPECT_THAT(sizes, testing::ElementsAreArray(
                           {35, 44, 44, 38, 35, 36, 38, 44, 42, 39, 44, 43, 35, 38, 33, 35, 37, 8, 2}));
    // The set drops repeats, so a key that stood in two batches would leave this count short.
    EXPECT_EQ(names.size(), keyTable().fullSave.size() - 2);
}

TEST(KeyTable, RefusesAKeyOfTwoFieldsByItsName) {
    int one = 0;
    int other = 0;
    // IO39 stands for both `one` and `other`, which is the clash to report. IO38 occurs once and
    // must not be the key named.
    const SavedKeys keys{{"IO38", &one}, {"IO39", &one}, {"IO39", &other}};
    EXPECT_THAT([&] { requireDistinctKeys(keys); },
                testing::ThrowsMessage<std::logic_error>(testing::EndsWith("key IO39")));
}

}  // namespace
}  // namespace mivu
