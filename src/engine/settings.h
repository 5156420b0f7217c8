#pragma once

#include <string_view>
#include <vector>

#include "engine/backend/store.h"

namespace engine {

// What the player is told about the save, each once, in a way that does not stop play.
enum class SaveNotice {
    None,
    NotSaving,     // commits fail, not only for a moment; said again only after one has succeeded
    PartSetAside,  // the save was found with a part that was not its own
    SaveSetAside,  // the save could not be read, so a new game has begun
};

// The key-value settings. A set is seen at once; whatever was flushed during a frame reaches the store as one
// transaction at the end of that frame, so a purchase is saved whole or not at all.
class Settings {
public:
    explicit Settings(Store& store);

    // A missing key reads as 0 or the empty text, and so does a number read as text. A text read as a
    // number is that number when it is one, as another program may have written it: blanks around it, a
    // sign or none and decimal digits, "42" or " -7 ", and beyond an int32 its nearest end. Any other text
    // reads as 0.
    int32_t getInt(std::string_view key) const;
    std::string getText(std::string_view key) const;
    void setInt(std::string_view key, int32_t value);
    void setText(std::string_view key, const std::string& value);
    void flush() { flushed = true; }

    // For the engine: at the end of a frame, `seconds` after the last, and before the process sleeps or
    // exits. A failed commit is tried again after a pause that grows while it keeps failing.
    void commitFlushed(double seconds);
    void commitAll();
    // Whether something set is not in the store yet, and what.
    bool pending() const { return !unsaved.empty(); }
    const SettingValues& unsavedValues() const { return unsaved; }
    // The notice due first, if any; it is then taken.
    SaveNotice takeNotice();

private:
    void set(std::string_view key, const SettingValue& value);
    void tell(SaveNotice notice);

    Store& store;
    SettingValues values;
    SettingValues unsaved;
    bool flushed = false;
    double pause = 0;    // after the last commit failed, or 0
    double retryIn = 0;  // seconds until the next try
    bool toldNotSaving = false;
    std::vector<SaveNotice> notices;  // due, in the order they arose
};

}  // namespace engine
