#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace mivu {

struct SavedKey;

// Most integers are stored times a four-digit factor that follows from the key's name.
// Saved games depend on these numbers: the rule must never change.
int keyFactor(std::string_view key);

// A value too large for the store is written as the nearest one that fits. Flushes.
void writeScaled(std::string_view key, std::int64_t value);
// A missing key reads as 0.
int readScaled(std::string_view key);

// From the fields of `childData` to the store, and back.
void writeKey(const SavedKey& key);
void writeKeys(std::span<const SavedKey> keys);
void readKey(const SavedKey& key);

}  // namespace mivu
