/*
 * Stands in for the clock, store, device and sound of a real machine, recording what the
 * application does so that tests can read it back. The objects keep their state until a test
 * changes it.
 */
#include "harness/fakes.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace harness {

int64_t FakeClock::now() const {
    // Sixty sixtieths fall a hair short of a second.
    constexpr double kRounding = 0.008;
    // The margin is under half a frame at 60 a second: 59 frames give 0.983 + 0.008, still second
    // 0, while 60 reach second 1.
    return static_cast<int64_t>(std::floor(seconds + kRounding));
}

engine::LocalTime FakeClock::localTime() const {
    const std::time_t time = now();
    std::tm calendar{};
    gmtime_r(&time, &calendar);
    return {calendar.tm_yday, calendar.tm_hour, calendar.tm_min, calendar.tm_sec};
}

bool MemoryStore::commit(const engine::SettingValues& changes) {
    ++attempts;
    // A refused commit counts as an attempt but leaves the stored values untouched.
    if (failing) return false;
    for (const auto& [key, value] : changes) values[key] = value;
    ++commits;
    return true;
}

std::optional<std::string> FakeDevice::readAsset(const std::string& asset) {
    ++reads;
    return DesktopDevice::readAsset(asset);
}

void FakeAudio::check(const std::string& asset) {
    if (!exists(assets / asset)) device.reportMissing(asset);
}

void FakeAudio::playEffect(const std::string& asset) {
    check(asset);
    effects.push_back(asset);
}

void FakeAudio::playMusic(const std::string& asset) {
    check(asset);
    music = asset;
    musicPlaying = true;
}

int FakeAudio::count(std::string_view asset) const {
    return static_cast<int>(std::ranges::count(effects, asset));
}

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "mivu-XXXXXX";
    // `mkdtemp` writes the final name over the X's, so it needs the string's own buffer.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    remove_all(path, ignored);
}

}  // namespace harness
