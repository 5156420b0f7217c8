#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/backend/store.h"
#include "harness/game.h"

namespace harness {

// The children's names, and those amounts that a save may hold beyond what the game itself writes.
struct SaveReading {
    std::string name = "Mia";
    std::string secondName = "Leo";
    int gold = 1234;
    int crystals = 20;
    int level = 3;
    std::uint32_t experience = 0;
    int mood = mivu::kFullNeed;
    int hygiene = mivu::kFullNeed;

    bool operator==(const SaveReading&) const = default;
};

// A name of more than a few letters is shown by its length and its first letters.
void PrintTo(const SaveReading& reading, std::ostream* out);

// What the game holds now.
SaveReading readingOf(const mivu::ChildData& data);
// What a store holds, where a number that is not stored as one reads as -1 and a name that is not text as
// "(not text)".
SaveReading readingOf(const engine::SettingValues& stored);

// Values that the game never writes, as another program or a person with a file editor may leave them.
struct HostileSave {
    std::string what;
    engine::SettingValues written;  // over the save of kHostileSaveFamily, which reads as SaveReading{}
    SaveReading reads;              // what the game makes of them
};

inline constexpr Family kHostileSaveFamily{.children = 2, .gold = 1234, .crystals = 20, .level = 3};

std::vector<HostileSave> hostileSaves();

}  // namespace harness
