#include "engine/settings.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace engine {
namespace {

// Another program that writes to the save holds it for a moment; a full disk should not cost a failed write
// in every frame.
constexpr double kFirstPause = 0.25;
constexpr double kLongestPause = 8;
// A pause counted down by frame intervals ends a hair late.
constexpr double kRounding = 1e-6;

constexpr std::string_view kBlanks = " \t\n\r\f\v";
using Int32 = std::numeric_limits<int32_t>;
// Past either end of an int32, whatever digits follow.
constexpr int64_t kBeyondInt32 = int64_t{Int32::max()} + 2;

// Blanks around it, a sign or none, and decimal digits: what another program that writes a number as text
// most likely wrote. A number beyond an int32 is its nearest end, as the store keeps a large integer.
std::optional<int32_t> wholeNumberIn(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
    const bool negative = text.front() == '-';
    if (negative || text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int64_t magnitude = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') return std::nullopt;
        magnitude = std::min(magnitude * 10 + (digit - '0'), kBeyondInt32);
    }
    return static_cast<int32_t>(
        std::clamp<int64_t>(negative ? -magnitude : magnitude, Int32::min(), Int32::max()));
}

}  // namespace

Settings::Settings(Store& store) : store(store), values(store.load()) {
    switch (store.keptAside()) {
        case KeptAside::Nothing: break;
        case KeptAside::Log: tell(SaveNotice::PartSetAside); break;
        case KeptAside::Save: tell(SaveNotice::SaveSetAside); break;
    }
}

SaveNotice Settings::takeNotice() {
    if (notices.empty()) return SaveNotice::None;
    const SaveNotice first = notices.front();
    notices.erase(notices.begin());
    return first;
}

// A notice not yet shown is not given twice.
void Settings::tell(SaveNotice notice) {
    if (std::ranges::find(notices, notice) == notices.end()) notices.push_back(notice);
}

int32_t Settings::getInt(std::string_view key) const {
    const auto found = values.find(key);
    if (found == values.end()) return 0;
    if (const int32_t* number = std::get_if<int32_t>(&found->second)) return *number;
    return wholeNumberIn(std::get<std::string>(found->second)).value_or(0);
}

std::string Settings::getText(std::string_view key) const {
    const auto found = values.find(key);
    const std::string* text = found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text ? *text : "";
}

void Settings::setInt(std::string_view key, int32_t value) {
    set(key, value);
}

void Settings::setText(std::string_view key, const std::string& value) {
    set(key, value);
}

void Settings::set(std::string_view key, const SettingValue& value) {
    const auto found = values.find(key);
    if (found != values.end() && found->second == value) return;
    values[std::string(key)] = value;
    unsaved[std::string(key)] = value;
}

void Settings::commitFlushed(double seconds) {
    retryIn -= seconds;
    if (flushed && retryIn <= kRounding) commitAll();
}

void Settings::commitAll() {
    const bool saved = unsaved.empty() || store.commit(unsaved);
    flushed = !saved;
    if (saved) {
        unsaved.clear();
        pause = retryIn = 0;
        toldNotSaving = false;
        return;
    }
    pause = pause == 0 ? kFirstPause : std::min(2 * pause, kLongestPause);
    retryIn = pause;
    // A lock that outlasts every pause is as bad as a full disk.
    if (!toldNotSaving && (!store.wasBusy() || pause == kLongestPause)) {
        toldNotSaving = true;
        tell(SaveNotice::NotSaving);
    }
}

}  // namespace engine
