#include <algorithm>

#include "engine/services.h"
#include "engine/utf8.h"
#include "state/key_table.h"
#include "state/saved_format.h"

namespace mivu {
namespace {

constexpr const char* medalBonusKey(Medal medal) {
    return medal == Medal::Gold ? "GP" : medal == Medal::Silver ? "SP" : "BP";
}

// These slots are never empty, not even when the store has nothing for them.
void fillRequiredSlots(Outfit& outfit) {
    using enum AppearanceSlot;
    for (AppearanceSlot slot : {HairColor, Hair, Underwear1}) outfit[slot] = std::max(outfit[slot], 1);
    if (outfit[Eyes] == kNoItem) outfit[Eyes] = 1;
}

void emptyUnknownDecorations(InteriorChoices& interior) {
    using enum InteriorSlot;
    for (InteriorSlot slot :
         {GardenBackgroundObject1, GardenBackgroundObject2, GardenBackgroundObject3, GardenBackgroundObject4,
          BathroomLongChair, BathroomShortChair, BedroomNightstand}) {
        if (interior[slot] > std::ranges::max(slotInfo(slot).order)) interior[slot] = 0;
    }
}

// At most the letters that the name field takes, none of them cut in half.
std::string fieldSizedName(std::string_view name) {
    std::u32string letters = engine::decodeUtf8(name);
    if (letters.size() > kLongestName) letters.resize(kLongestName);
    return engine::encodeUtf8(letters);
}

// Another program, or a person with a file editor, may have written what the game never does. Before the
// first child exists the level is 0, and creating the child sets it.
void bringIntoRange(ChildData& data) {
    for (std::string* name : {&data.name, &data.secondName}) *name = fieldSizedName(*name);
    for (int* amount : {&data.money, &data.crystals}) *amount = std::clamp(*amount, 0, kMaxAmount);
    data.experience = std::min<std::uint32_t>(data.experience, kMaxAmount);
    if (data.childCreated) data.level = std::clamp(data.level, 1, kMaxLevel);
}

}  // namespace

void ChildData::LoadSaveData() {
    readKey(keyTable().sleepState);
    std::ranges::for_each(keyTable().fullSave, readKey);
    fillRequiredSlots(appearance);
    emptyUnknownDecorations(interior);
    bringIntoRange(*this);
}

void ChildData::SaveAllData() {
    SaveOffStats();
    SaveMoneyData();
    SaveStatsData();
    SaveOwnageData();
    SaveCurrentAppearanceData();
    SaveCurrentInteriorData();
    SaveColoringData();
}

void ChildData::SaveOffStats() {
    offTime = secondsOfYear();
    writeKey(keyTable().sleepState);
    writeKey(keyTable().offTime);
}

void ChildData::SaveMoneyData() {
    writeKeys(keyTable().money);
}

void ChildData::SaveStatsData() {
    writeKeys(keyTable().stats);
}

void ChildData::SaveOwnageData() {
    writeKeys(keyTable().ownage);
}

void ChildData::SaveCurrentAppearanceData() {
    writeKeys(keyTable().appearance);
}

void ChildData::SaveCurrentInteriorData() {
    writeKeys(keyTable().interior);
}

void ChildData::SaveColoringData() {
    writeKeys(keyTable().coloring);
}

void ChildData::SaveSettings() {
    writeKeys(keyTable().settings);
}

void ChildData::SaveVersion() {
    engine::settings().setInt("VERSION", dataVersion);
    engine::settings().flush();
}

void ChildData::SaveMedalBonus(Medal medal) {
    writeScaled(medalBonusKey(medal), medalBonusPaid[medal]);
}

void ChildData::LoadMedalBonuses() {
    for (Medal medal : kMedals) medalBonusPaid[medal] = readScaled(medalBonusKey(medal)) != 0;
}

}  // namespace mivu
