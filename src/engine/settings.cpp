#include "engine/settings.h"

#include <algorithm>

namespace engine {
namespace {

// Another program that writes to the save holds it for a moment; a full disk should not cost a failed write
// in every frame.
constexpr double kFirstPause = 0.25;
constexpr double kLongestPause = 8;
// A pause counted down by frame intervals ends a hair late.
constexpr double kRounding = 1e-6;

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

template <class T>
T Settings::get(std::string_view key) const {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T{};
}

int32_t Settings::getInt(std::string_view key) const {
    return get<int32_t>(key);
}

std::string Settings::getText(std::string_view key) const {
    return get<std::string>(key);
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
