/*
 * Audits what the game saves during a test. AuditedStore::commit compares the changes with the
 * values held so far, stores them, and then checks the resulting save for balances and ownership;
 * expectPaidInFull prices the difference between two saves. Both judge the saved numbers: the live
 * childData serves to point out a field by its address, not to give its value.
 */
#include "robustness/audited_store.h"

#include <gtest/gtest.h>

#include "catalogue/foods.h"
#include "state/key_table.h"
#include "state/saved_format.h"

namespace robustness {
namespace {

using namespace mivu;
using engine::SettingValues;

// A key that was never written counts as 0, the same as not bought. Saved numbers carry the factor
// of their key: 30 under a key with factor 10 reads as 3.
int valueOf(const SettingValues& save, const std::string& key) {
    const auto found = save.find(key);
    return found == save.end() ? 0 : std::get<int32_t>(found->second) / keyFactor(key);
}

// What a save holds for a field of `childData`.
int savedAs(const SettingValues& save, const int& field) {
    // Compares addresses and not values, so two fields that hold the same number are not confused.
    // The caller must pass the member of childData itself; a copy lives elsewhere and ends in the
    // throw below.
    for (const SavedKey& key : keyTable().fullSave) {
        const auto* held = std::get_if<int*>(&key.field);
        if (held && *held == &field) return valueOf(save, key.name);
    }
    throw std::logic_error("the field is not saved");
}

// Variants count from 1 and their keys follow one another: with a firstOwnedKey of 40, variant 1
// is "IO40" and variant 3 is "IO42".
std::string colourKey(Garment garment, int variant) {
    return "IO" + std::to_string(garmentInfo(garment).firstOwnedKey + variant - 1);
}

void expectOwnsOutfit(const SettingValues& save, const ChildView& child) {
    for (AppearanceSlot slot : kAppearanceSlots) {
        // A saved code that matches no item passes, since there is then nothing that had to be
        // bought.
        const WardrobeItem* item = findWardrobeItem(slot, savedAs(save, child.appearance[slot]));
        EXPECT_TRUE(!item || valueOf(save, item->ownedKey))
            << "saved wearing unbought " << slotInfo(slot).name << " " << item->code;
    }
    for (Garment garment : kGarments) {
        const int variant = savedAs(save, child.clothesColor[garment]);
        EXPECT_TRUE(variant == 0 || valueOf(save, colourKey(garment, variant)))
            << "saved with unbought colour " << artWord(garment, variant);
    }
}

void expectOwnsFurnishings(const SettingValues& save) {
    for (InteriorSlot slot : kInteriorSlots) {
        const Furnishing* item = findFurnishing(slot, savedAs(save, childData->interior[slot]));
        EXPECT_TRUE(!item || valueOf(save, item->ownedKey))
            << "saved with unbought " << slotInfo(slot).name << " " << item->variant;
    }
}

}  // namespace

bool AuditedStore::commit(const SettingValues& changes) {
    // Comes before any check or change, so a failing store keeps its old values and counts no
    // purchase.
    if (failing) return false;
    bool bought = false;
    for (const auto& [key, value] : changes) {
        if (!key.starts_with("IO") && !key.starts_with("IU")) continue;
        // Has to run before the base class stores the changes. Afterwards `values` would already
        // hold them, and neither a loss nor a purchase would show.
        EXPECT_GE(valueOf(changes, key), valueOf(values, key)) << "the purchase " << key << " was lost";
        bought |= valueOf(changes, key) > valueOf(values, key);
    }
    // Adds at most 1 for a commit, however many things it bought.
    purchases += bought;
    MemoryStore::commit(changes);

    EXPECT_GE(savedAs(values, childData->money), 0);
    EXPECT_GE(savedAs(values, childData->crystals), 0);
    expectOwnsOutfit(values, childData->child(Child::First));
    expectOwnsOutfit(values, childData->child(Child::Second));
    expectOwnsFurnishings(values);
    return true;
}

void expectPaidInFull(const SettingValues& before, const SettingValues& after) {
    EnumArray<Currency, int, 2> due;
    const auto charge = [&](Price price) { due[price.currency] += price.amount; };
    const auto gained = [&](const std::string& key) { return valueOf(after, key) > valueOf(before, key); };
    const auto chargeFor = [&](const auto& item) {
        // Owning and unlocking are charged apart: if both keys rose between the two saves, both
        // prices are due.
        if (gained(item.ownedKey)) charge(item.price);
        if (gained(item.unlockedKey)) charge(levelLockPrice(item.lockLevel));
    };

    std::ranges::for_each(furnishings(), chargeFor);
    for (const WardrobeItem& item : wardrobeItems()) {
        const WardrobeItem* other = otherPieceOfSet(item);
        // The two pieces of a set are paid for once. The comparison lets through just the piece at
        // the lower address, and its keys stand for both.
        if (!other || &item < other) chargeFor(item);
    }
    for (Garment garment : kGarments) {
        int colours = 0;
        for (int variant = 1; variant <= garmentInfo(garment).colors.size(); ++variant)
            colours += gained(colourKey(garment, variant));
        // Several colours gained for one garment are priced as one bundle, so colours bought one
        // by one must be checked save by save and not over a longer stretch.
        if (colours > 0) charge(colours == 1 ? colorPrice : colorBundlePrice(colours));
    }
    for (const int& plate : childData->plateFood) {
        const Food* food = findFood(savedAs(after, plate));
        // Food counts as bought when its plate went from 0 to a known food.
        if (food && savedAs(before, plate) == 0) charge(food->price);
    }

    // Positive when the balance fell: from 500 to 420 is 80 spent.
    const auto spent = [&](const int& balance) { return savedAs(before, balance) - savedAs(after, balance); };
    EXPECT_EQ(spent(childData->money), due[Currency::Gold]);
    EXPECT_EQ(spent(childData->crystals), due[Currency::Crystals]);
}

}  // namespace robustness
