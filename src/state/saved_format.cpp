/*
 * Carries single fields between childData and the settings store. The type held in a key's field
 * picks the overload of Writer or Reader, so the two must agree on how a type is stored. Text and
 * GameTime go in unscaled; the rest is multiplied by keyFactor on writing and divided by it on
 * reading.
 */
#include "state/saved_format.h"

#include <algorithm>
#include <climits>
#include <type_traits>

#include "engine/services.h"
#include "state/key_table.h"

namespace mivu {
namespace {

// The factors are the smallest of four digits, which leaves the most room for the values.
constexpr int kFirstFactor = 1001;
constexpr int kFactorCount = 73;
// The largest factor is 1001 + 73 - 1 = 1073, so an amount up to 2001382 can be stored without
// being clamped.
static_assert(kMaxAmount <= INT32_MAX / (kFirstFactor + kFactorCount - 1));

struct Writer {
    std::string_view key;

    void operator()(std::string* text) const { engine::settings().setText(key, *text); }
    void operator()(GameTime* time) const {
        engine::settings().setInt(key, static_cast<std::int32_t>(*time));
    }
    void operator()(PurchaseFlag flag) const { writeScaled(key, *flag.value); }
    void operator()(auto* value) const { writeScaled(key, static_cast<std::int64_t>(*value)); }
};

struct Reader {
    std::string_view key;

    void operator()(std::string* text) const { *text = engine::settings().getText(key); }
    void operator()(GameTime* time) const { *time = engine::settings().getInt(key); }
    void operator()(PurchaseFlag flag) const {
        // Besides 1, a negative number counts as bought; 0, which a missing key gives, does not.
        const int value = readScaled(key);
        *flag.value = value == 1 || value < 0;
    }
    template <typename T>
    void operator()(T* value) const {
        const int read = readScaled(key);
        // Taken as it is, a negative number would be a huge unsigned one.
        *value = static_cast<T>(std::is_unsigned_v<T> ? std::max(read, 0) : read);
    }
};

}  // namespace

// For "GP" the hash goes from 71 to (71 * 31 + 80) % 73 = 18, so the factor is 1019.
int keyFactor(std::string_view key) {
    int hash = 0;
    for (unsigned char letter : key) hash = (hash * 31 + letter) % kFactorCount;
    return kFirstFactor + hash;
}

void writeScaled(std::string_view key, std::int64_t value) {
    const int factor = keyFactor(key);
    // Clamped before the multiplication, so that the product fits 32 bits.
    const std::int64_t fitting = std::clamp<std::int64_t>(value, INT32_MIN / factor, INT32_MAX / factor);
    engine::settings().setInt(key, static_cast<std::int32_t>(fitting * factor));
    engine::settings().flush();
}

int readScaled(std::string_view key) {
    return engine::settings().getInt(key) / keyFactor(key);
}

void writeKey(const SavedKey& key) {
    std::visit(Writer{key.name}, key.field);
    engine::settings().flush();
}

void writeKeys(std::span<const SavedKey> keys) {
    std::ranges::for_each(keys, writeKey);
}

void readKey(const SavedKey& key) {
    std::visit(Reader{key.name}, key.field);
}

}  // namespace mivu
