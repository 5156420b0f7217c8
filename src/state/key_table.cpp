/*
 * Builds, once, the table that ties each key of the saved game to the field of childData it holds.
 * Helper functions list the keys of each group in writing order; makeKeyTable joins the groups
 * into fullSave and checks that no key serves two fields, and fullSaveBatches cuts that list for
 * the progress screens. The order is part of the contract: the cuts are found by key name, and the
 * opening write takes a fixed number of keys from the front.
 */
#include "state/key_table.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string_view>

#include "state/purchases.h"

namespace mivu {
namespace {

// The record slot that no game has; it holds the solved puzzle pictures.
constexpr int kPuzzlePictureSlot = 7;
constexpr int kKeysPerRecord = 4;

// Each name must occur in fullSave after the one before it. A key added in the middle joins the
// batch whose last key follows it; one added at the very end needs the last name here changed, or
// no batch would write it.
constexpr const char* kLastKeyOfBatch[kFullSaveBatchCount] = {
    "T16",   "CA11",  "I32",   "IU32",  "IU67",  "IU103", "IU141", "IO38", "IO80", "IO119",
    "IO160", "IO203", "IO238", "IO276", "IO309", "CA47",  "CA84",  "CA92", "MS2"};

std::string numbered(const char* prefix, int number) {
    return prefix + std::to_string(number);
}

void append(SavedKeys& keys, const SavedKeys& more) {
    keys.insert(keys.end(), more.begin(), more.end());
}

// Sorts keys of one prefix by number; "IO01" to "IO06" come before "IO1".
SavedKeys byNumber(SavedKeys keys) {
    // Pairs compare the leading-zero test first, and false sorts before true: IO06 gives (false,
    // 6) and IO1 gives (true, 1). The rest is compared as a number, so IO10 follows IO9. A name
    // without a digit makes substr throw.
    std::ranges::sort(keys, {}, [](const SavedKey& key) {
        const std::string digits = key.name.substr(key.name.find_first_of("0123456789"));
        return std::pair(digits.front() != '0', std::stoi(digits));
    });
    return keys;
}

SavedKeys moneyKeys(ChildData& data) {
    return {{"MS1", &data.money}, {"MS2", &data.crystals}};
}

SavedKeys recordKeys(ChildData& data) {
    SavedKeys keys;
    // Slot 0 takes T1 to T4 and slot 7 takes T29 to T32. The fold runs from left to right, so the
    // order of the arguments decides which field gets which number.
    const auto addSlot = [&keys](int slot, auto*... fields) {
        int number = kKeysPerRecord * slot;
        (keys.push_back({numbered("T", ++number), fields}), ...);
    };
    for (const MiniGameInfo& game : kMiniGames) {
        GameRecord& record = data.gameRecords[game.id];
        addSlot(game.recordSlot, &record.gold, &record.silver, &record.bronze, &record.best);
    }
    auto& solved = data.slidePuzzlePictureSolved;
    addSlot(kPuzzlePictureSlot, &solved[0], &solved[1], &solved[2], &solved[3]);
    return byNumber(keys);
}

// The first four keys must stay in front, as the progress screens write them with SO on opening.
SavedKeys statsKeys(ChildData& data) {
    SavedKeys keys = {
        {"SPD", &data.spinTime},  {"SC9", &data.secondGender}, {"SC10", &data.secondChildCreated},
        {"N2", &data.secondName}, {"N", &data.name},
    };
    append(keys, moneyKeys(data));
    append(keys, {{"MS3", &data.level},
                  {"MS4", &data.experience},
                  {"MS5", &data.mood},
                  {"MS6", &data.hunger},
                  {"MS7", &data.hygiene},
                  {"MS8", &data.energy},
                  {"MS9", &data.gender},
                  {"ICC", &data.childCreated}});
    int plate = 0;
    for (int& food : data.plateFood) keys.push_back({numbered("FD", ++plate), &food});
    append(keys, recordKeys(data));
    return keys;
}

SavedKeys appearanceKeys(ChildData& data) {
    SavedKeys keys;
    int number = 0;
    for (int& code : data.appearance) keys.push_back({numbered("CA", number++), &code});
    // Counting goes on from the first child's last number; number++ is not evaluated for the skin
    // colour, so that slot leaves no gap.
    for (AppearanceSlot slot : kAppearanceSlots) {
        // The second child's skin colour stands outside the numbering.
        keys.push_back({slot == AppearanceSlot::SkinColor ? "CA012" : numbered("CA", number++),
                        &data.secondAppearance[slot]});
    }
    return keys;
}

SavedKeys interiorKeys(ChildData& data) {
    SavedKeys keys;
    for (InteriorSlot slot : kInteriorSlots)
        keys.push_back({numbered("I", static_cast<int>(slot)), &data.interior[slot]});
    return keys;
}

SavedKeys ownageKeys() {
    SavedKeys unlocked;
    SavedKeys owned;
    const auto add = [&](const auto& item) {
        unlocked.push_back({item.unlockedKey, PurchaseFlag{&unlockedFlag(item)}});
        owned.push_back({item.ownedKey, PurchaseFlag{&ownedFlag(item)}});
    };
    std::ranges::for_each(wardrobeItems(), add);
    std::ranges::for_each(furnishings(), add);

    SavedKeys keys = byNumber(unlocked);
    append(keys, byNumber(owned));
    return keys;
}

SavedKeys coloringKeys(ChildData& data) {
    SavedKeys owned;
    SavedKeys chosen;
    for (Garment garment : kGarments) {
        const GarmentInfo& info = garmentInfo(garment);
        // Variants count from 1, so variant 1 has the key number firstOwnedKey itself and variant
        // 3 the one two further on.
        for (int variant = 1; variant <= info.colors.size(); ++variant) {
            owned.push_back({numbered("IO", info.firstOwnedKey + variant - 1),
                             PurchaseFlag{&data.colorOwned[*colorFlag(garment, variant)]}});
        }
        chosen.push_back({numbered("CA", info.colorKey), &data.clothesColor[garment]});
        chosen.push_back({numbered("CA", info.secondColorKey), &data.secondClothesColor[garment]});
    }
    SavedKeys keys = byNumber(owned);
    append(keys, byNumber(chosen));
    return keys;
}

KeyTable makeKeyTable(ChildData& data) {
    KeyTable table{
        .settings = {{"SO", &data.soundOn}},
        .stats = statsKeys(data),
        .appearance = appearanceKeys(data),
        .interior = interiorKeys(data),
        .ownage = ownageKeys(),
        .coloring = coloringKeys(data),
        .money = moneyKeys(data),
        .sleepState = {"BS", &data.sleepState},
        .offTime = {"OT", &data.offTime},
    };
    for (const SavedKeys* keys : {&table.settings, &table.stats, &table.appearance, &table.interior,
                                  &table.ownage, &table.coloring}) {
        append(table.fullSave, *keys);
    }
    // The check runs on a copy that also has the two keys kept out of fullSave, and before money
    // is appended, since that repeats MS1 and MS2.
    SavedKeys everyField = table.fullSave;
    append(everyField, {table.sleepState, table.offTime});
    requireDistinctKeys(everyField);
    append(table.fullSave, table.money);
    return table;
}

}  // namespace

void requireDistinctKeys(std::span<const SavedKey> keys) {
    std::set<std::string_view> names;
    for (const SavedKey& key : keys) {
        if (!names.insert(key.name).second)
            throw std::logic_error("two fields are saved under the key " + key.name);
    }
}

const KeyTable& keyTable() {
    static const KeyTable table = makeKeyTable(*childData);
    return table;
}

std::vector<std::span<const SavedKey>> fullSaveBatches() {
    std::vector<std::span<const SavedKey>> batches;
    std::span<const SavedKey> rest = keyTable().fullSave;
    for (const char* lastKey : kLastKeyOfBatch) {
        // The search covers only what is left, so the final MS2 finds the repeated money keys and
        // not the MS2 among the stats, which the first batch has taken.
        const auto size = std::ranges::find(rest, lastKey, &SavedKey::name) - rest.begin() + 1;
        batches.push_back(rest.first(size));
        rest = rest.subspan(size);
    }
    return batches;
}

}  // namespace mivu
