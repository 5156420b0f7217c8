#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

using SettingValue = std::variant<int32_t, std::string>;
using SettingValues = std::map<std::string, SettingValue, std::less<>>;

// What load() found that was not the save's own, or could not be read, and so kept aside unread.
enum class KeptAside {
    Nothing,
    Log,   // a log older than the file or of another save: the file alone was read
    Save,  // a damaged save, with its log: a new game begins
};

// Where the settings last.
class Store {
public:
    virtual ~Store() = default;

    virtual SettingValues load() = 0;
    // Writes all of the changes or none, and says which. Never waits for another program.
    virtual bool commit(const SettingValues& changes) = 0;
    // After a failed commit: whether it failed only because another program was writing, so that it is
    // worth trying again soon and nothing need be said yet.
    virtual bool wasBusy() const { return false; }
    // After the last load().
    virtual KeptAside keptAside() const { return KeptAside::Nothing; }
};

}  // namespace engine
