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
    // Writes all of the changes or none, and says which.
    virtual bool commit(const SettingValues& changes) = 0;
};

}  // namespace engine
