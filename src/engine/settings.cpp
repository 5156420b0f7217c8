#include "engine/settings.h"

namespace engine {
namespace {

// A full disk should not cost a failed write in every frame.
constexpr int kRetryFrames = 60;

}  // namespace

Settings::Settings(Store& store) : store(store), values(store.load()) {}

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

void Settings::commitFlushed() {
    if (framesUntilRetry > 0) --framesUntilRetry;
    if (flushed && framesUntilRetry == 0) commitAll();
}

void Settings::commitAll() {
    const bool saved = unsaved.empty() || store.commit(unsaved);
    if (saved) unsaved.clear();
    flushed = !saved;
    framesUntilRetry = saved ? 0 : kRetryFrames;
}

}  // namespace engine
