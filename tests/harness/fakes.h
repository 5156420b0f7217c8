#pragma once

#include <filesystem>
#include <set>
#include <vector>

#include "engine/backend/audio.h"
#include "engine/backend/clock.h"
#include "engine/backend/store.h"
#include "platform/desktop_device.h"

namespace harness {

// Local time is UTC. It runs with the frames, and a test may set it to anything.
struct FakeClock : engine::Clock {
    // A moment of 2025, which is not a leap year.
    static constexpr double at(int dayOfYear, int hour, int minute = 0, int second = 0) {
        constexpr double kNewYear = 1735689600;
        return kNewYear + ((dayOfYear * 24.0 + hour) * 60 + minute) * 60 + second;
    }

    int64_t now() const override;
    engine::LocalTime localTime() const override;

    double seconds = at(100, 12);
};

// Holds only what was committed, so a new engine on it finds what a killed process would have left.
struct MemoryStore : engine::Store {
    engine::SettingValues load() override { return values; }
    bool commit(const engine::SettingValues& changes) override;
    bool wasBusy() const override { return busy; }
    engine::KeptAside keptAside() const override { return kept; }

    engine::SettingValues values;
    int commits = 0;
    int attempts = 0;  // failed ones too
    bool failing = false;
    bool busy = false;  // a failure is only another program writing
    engine::KeptAside kept = engine::KeptAside::Nothing;
};

struct FakeDevice : platform::DesktopDevice {
    using DesktopDevice::DesktopDevice;

    std::string language() const override { return languageCode; }
    void openAddress(const std::string& address) override { openedAddresses.push_back(address); }
    void showKeyboard(bool shown) override { keyboardShown = shown; }
    std::optional<std::string> readAsset(const std::string& asset) override;
    void reportMissing(const std::string& name) override { missing.insert(name); }

    std::string languageCode = "en";
    std::vector<std::string> openedAddresses;
    bool keyboardShown = false;
    int reads = 0;
    std::set<std::string> missing;  // pictures, sheets, frames and sounds
};

class FakeAudio : public engine::Audio {
public:
    FakeAudio(std::filesystem::path assets, engine::Device& device)
        : assets(std::move(assets)), device(device) {}

    void preloadEffect(const std::string& asset) override { check(asset); }
    void playEffect(const std::string& asset) override;
    void preloadMusic(const std::string& asset) override { check(asset); }
    void playMusic(const std::string& asset) override;
    void pauseMusic() override { musicPlaying = false; }
    void resumeMusic() override { musicPlaying = !music.empty(); }

    // How often an effect has been played.
    int count(std::string_view asset) const;

    std::vector<std::string> effects;
    std::string music;
    bool musicPlaying = false;

private:
    void check(const std::string& asset);

    std::filesystem::path assets;
    engine::Device& device;
};

// A new empty folder that goes with this object.
struct TemporaryFolder {
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    std::filesystem::path path;
};

}  // namespace harness
