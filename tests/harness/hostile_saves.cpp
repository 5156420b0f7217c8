/*
 * Pairs damaged saves with the readings that the game is expected to make of them. Both
 * `readingOf` overloads bring their source, the live data or the raw store, to one `SaveReading`,
 * so that the two can be compared with each other and with a row's `reads`. Numbers go into the
 * store multiplied by their key's factor and are divided by it on the way out.
 */
#include "harness/hostile_saves.h"

#include <climits>

#include "state/saved_format.h"

namespace harness {
namespace {

using mivu::kMaxAmount;
using mivu::kMaxLevel;

constexpr size_t kMegabyte = 1 << 20;
constexpr size_t kLongestShownName = 24;

// As the game stores a number of that key.
engine::SettingValue scaled(const char* key, int value) {
    return value * mivu::keyFactor(key);
}

// Words with spaces between them, the dearest text for a label to break into lines.
std::string megabyteOf(const std::string& words) {
    // Ends on a whole word at or just past the limit: "Marianne " of 9 bytes goes in 116509 times,
    // 1048581 bytes. With empty words the loop would not end.
    std::string text;
    while (text.size() < kMegabyte) text += words;
    return text;
}

void printName(const std::string& name, std::ostream* out) {
    if (name.size() <= kLongestShownName) {
        *out << '"' << name << '"';
        return;
    }
    *out << name.size() << " bytes from \"" << name.substr(0, kLongestShownName) << '"';
}

int numberIn(const engine::SettingValues& stored, const char* key) {
    const auto found = stored.find(key);
    // A missing key and a value of another type both give a null pointer, and so -1.
    const int32_t* number = found == stored.end() ? nullptr : std::get_if<int32_t>(&found->second);
    return number ? *number / mivu::keyFactor(key) : -1;
}

std::string textIn(const engine::SettingValues& stored, const char* key) {
    const auto found = stored.find(key);
    const std::string* text = found == stored.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text ? *text : "(not text)";
}

}  // namespace

void PrintTo(const SaveReading& reading, std::ostream* out) {
    *out << "{name ";
    printName(reading.name, out);
    *out << ", second name ";
    printName(reading.secondName, out);
    *out << ", gold " << reading.gold << ", crystals " << reading.crystals << ", level " << reading.level
         << ", experience " << reading.experience << ", mood " << reading.mood << ", hygiene "
         << reading.hygiene << "}";
}

// Filled by position, so the order must follow the fields of `SaveReading`.
SaveReading readingOf(const mivu::ChildData& data) {
    return {data.name,  data.secondName, data.money, data.crystals,
            data.level, data.experience, data.mood,  data.hygiene};
}

// The braces refuse a narrowing from int to unsigned, so the experience is cast; when it is
// missing, its -1 reads as 4294967295.
SaveReading readingOf(const engine::SettingValues& stored) {
    return {textIn(stored, "N"),     textIn(stored, "N2"),
            numberIn(stored, "MS1"), numberIn(stored, "MS2"),
            numberIn(stored, "MS3"), static_cast<std::uint32_t>(numberIn(stored, "MS4")),
            numberIn(stored, "MS5"), numberIn(stored, "MS7")};
}

std::vector<HostileSave> hostileSaves() {
    const std::string gold = std::to_string(std::get<int32_t>(scaled("MS1", 4321)));
    // A row writes just the keys that it damages, and fields left out of its `reads` keep the
    // defaults. Names are expected to be cut at eight letters, not bytes: "Jean-Loï" keeps nine
    // bytes. Gold as text counts if the whole text is a number, so a word after it gives 0.
    return {
        {"a name of a megabyte", {{"N", megabyteOf("Marianne ")}}, {.name = "Marianne"}},
        {"a second name of a megabyte", {{"N2", megabyteOf("Leonardo ")}}, {.secondName = "Leonardo"}},
        // A cut at the eighth byte would halve the "ï".
        {"a long name with a letter of two bytes at the eighth byte",
         {{"N", "Jean-Loïc"}},
         {.name = "Jean-Loï"}},
        {"a name that ends in half a letter", {{"N2", "Jean-Lo\xC3"}}, {.secondName = "Jean-Lo"}},
        {"gold as text", {{"MS1", gold}}, {.gold = 4321}},
        {"gold as text with a word after it", {{"MS1", gold + " gold"}}, {.gold = 0}},
        {"experience below 0", {{"MS4", scaled("MS4", -50)}}, {.experience = 0}},
        {"experience above the cap at the last level",
         {{"MS3", scaled("MS3", kMaxLevel)}, {"MS4", scaled("MS4", kMaxAmount + 1)}},
         {.level = kMaxLevel, .experience = kMaxAmount}},
        {"gold and crystals above the cap",
         {{"MS1", INT32_MAX}, {"MS2", scaled("MS2", kMaxAmount + 1)}},
         {.gold = kMaxAmount, .crystals = kMaxAmount}},
        {"gold and crystals below 0",
         {{"MS1", scaled("MS1", -1)}, {"MS2", INT32_MIN}},
         {.gold = 0, .crystals = 0}},
        {"level 0", {{"MS3", scaled("MS3", 0)}}, {.level = 1}},
        {"level -3", {{"MS3", scaled("MS3", -3)}}, {.level = 1}},
        {"level 41", {{"MS3", scaled("MS3", kMaxLevel + 1)}}, {.level = kMaxLevel}},
        {"needs beyond either end",
         {{"MS5", scaled("MS5", 1000)}, {"MS7", scaled("MS7", -50)}},
         {.mood = mivu::kFullNeed, .hygiene = 0}},
    };
}

}  // namespace harness
