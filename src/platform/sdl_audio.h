#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>

#include "engine/backend/audio.h"
#include "engine/backend/device.h"
#include "platform/handle.h"

namespace platform {

// The default sound device. When none opens, the game plays in silence. A sound that cannot be read is
// reported to the device.
class SdlAudio : public engine::Audio {
public:
    SdlAudio(std::filesystem::path assets, engine::Device& device);
    SdlAudio(const SdlAudio&) = delete;
    ~SdlAudio() override;

    void preloadEffect(const std::string& asset) override { effect(asset); }
    void playEffect(const std::string& asset) override;
    void preloadMusic(const std::string& asset) override { track(asset); }
    void playMusic(const std::string& asset) override;
    void pauseMusic() override;
    void resumeMusic() override;

    // An open device mixes silence for ever, so it is closed while the game is in the background.
    // The music goes on from where it was.
    void sleep();
    void wake();

private:
    void closeDevice();
    Mix_Chunk* effect(const std::string& asset);
    Mix_Music* track(const std::string& asset);

    std::filesystem::path assets;
    engine::Device& device;
    bool isOpen = false;
    std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> effects;
    std::map<std::string, Handle<Mix_Music, Mix_FreeMusic>> tracks;
    std::string playing;
    double sleptAt = 0;  // seconds into that track
};

}  // namespace platform
