#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "state/child_data.h"

namespace mivu {

// An owned or unlocked flag. It is read back more strictly than the other flags.
struct PurchaseFlag {
    bool* value;
};

// A key of the saved game and the field of `childData` that it holds. The field's type decides the encoding:
// texts and times are stored as they are, everything else times the key's factor.
struct SavedKey {
    std::string name;
    std::variant<std::string*, GameTime*, bool*, PurchaseFlag, int*, std::uint32_t*, Gender*, SleepState*>
        field;
};

using SavedKeys = std::vector<SavedKey>;

// The keys of each save operation, in the order in which it writes them.
struct KeyTable {
    SavedKeys settings;
    SavedKeys stats;
    SavedKeys appearance;
    SavedKeys interior;
    SavedKeys ownage;
    SavedKeys coloring;
    SavedKeys money;  // these are among `stats` too
    SavedKey sleepState;
    SavedKey offTime;

    // The lists above, one after the other: what the progress screens write and what a load reads.
    SavedKeys fullSave;
};

// Throws at the first use when two fields share a key, as each would overwrite the other in every save.
const KeyTable& keyTable();

// Throws naming a key that comes twice.
void requireDistinctKeys(std::span<const SavedKey> keys);

constexpr int kFullSaveBatchCount = 19;

// `fullSave`, cut into what a progress screen writes at each step.
std::vector<std::span<const SavedKey>> fullSaveBatches();

}  // namespace mivu
