#include "platform/sdl_audio.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "baker/sources.h"
#include "harness/fakes.h"
#include "platform/quiet_stderr.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kTrack = "Audio/Background1.mp3";
constexpr const char* kEffect = "Audio/Click.mp3";

// A device that mixes into nothing, on any machine.
void useSilentDevice() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// A broken sound is reported as every other broken file is, so that the game ends with the window that asks
// to install it again, in place of playing on in silence.
TEST(SdlAudio, ReportsATrackOrAnEffectThatCannotBeReadAndNoOther) {
    useSilentDevice();
    const auto zeroed = [](const std::string& bytes) { return std::string(bytes.size(), '\0'); };
    const auto emptied = [](const std::string&) { return std::string(); };
    const auto whole = [](const std::string& bytes) { return bytes; };
    const struct {
        const char* what;
        const char* asset;
        std::function<std::string(const std::string&)> harm;
        void (platform::SdlAudio::*use)(const std::string&);
        bool reported;
    } cases[] = {
        {"a zeroed track, played", kTrack, zeroed, &platform::SdlAudio::playMusic, true},
        {"an empty track, loaded", kTrack, emptied, &platform::SdlAudio::preloadMusic, true},
        {"a whole track", kTrack, whole, &platform::SdlAudio::playMusic, false},
        {"a zeroed effect, played", kEffect, zeroed, &platform::SdlAudio::playEffect, true},
        {"an empty effect, loaded", kEffect, emptied, &platform::SdlAudio::preloadEffect, true},
        {"a whole effect", kEffect, whole, &platform::SdlAudio::playEffect, false},
    };
    for (const auto& [what, asset, harm, use, reported] : cases) {
        SCOPED_TRACE(what);
        const harness::TemporaryFolder assets;
        fs::create_directory(assets.path / "Audio");
        art::writeFile(assets.path / asset, harm(art::readSource(platform::assetsFolder() / asset)));
        harness::FakeDevice device(assets.path);
        platform::SdlAudio audio(assets.path, device);
        {
            // The decoder prints a line of its own about a broken track.
            const platform::QuietStderr quiet;
            (audio.*use)(asset);
        }
        EXPECT_EQ(device.missing, reported ? std::set<std::string>{asset} : std::set<std::string>{});
    }
}

// The device is closed while the window is hidden. Music that the player switched off stays off when the
// window comes back, and once switched on again goes on from where it was.
TEST(SdlAudio, MusicPausedBeforeASleepWakesPausedWhereItWas) {
    useSilentDevice();
    constexpr double kPlace = 20;  // seconds into the track
    harness::FakeDevice device(platform::assetsFolder());
    platform::SdlAudio audio(platform::assetsFolder(), device);
    audio.playMusic(kTrack);
    ASSERT_EQ(Mix_SetMusicPosition(kPlace), 0);
    audio.pauseMusic();
    audio.sleep();
    audio.wake();
    EXPECT_EQ(Mix_PausedMusic(), 1);
    EXPECT_NEAR(Mix_GetMusicPosition(nullptr), kPlace, 1);
    EXPECT_TRUE(device.missing.empty());
}

}  // namespace
