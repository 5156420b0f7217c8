#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

using SettingValue = std::variant<int32_t, std::string>;
using SettingValues = std::map<std::string, SettingValue, std::less<>>;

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
    // After load(): whether a part of what lay there was not the save's own, and was kept aside unread.
    virtual bool keptPartAside() const { return false; }
};

}  // namespace engine
