#pragma once

#include <string_view>

#include "engine/backend/store.h"

namespace engine {

// The key-value settings. A set is seen at once; whatever was flushed during a frame reaches the store as one
// transaction at the end of that frame, so a purchase is saved whole or not at all.
class Settings {
public:
    explicit Settings(Store& store);

    // A missing key, or one of the other type, reads as 0 or the empty text.
    int32_t getInt(std::string_view key) const;
    std::string getText(std::string_view key) const;
    void setInt(std::string_view key, int32_t value);
    void setText(std::string_view key, const std::string& value);
    void flush() { flushed = true; }

    // For the engine: at the end of a frame, and before the process sleeps or exits.
    void commitFlushed();
    void commitAll();

private:
    template <class T>
    T get(std::string_view key) const;
    void set(std::string_view key, const SettingValue& value);

    Store& store;
    SettingValues values;
    SettingValues unsaved;
    bool flushed = false;
    int framesUntilRetry = 0;
};

}  // namespace engine
