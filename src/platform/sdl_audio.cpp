/*
 * Plays effects and music through SDL_mixer, loading each sound on first use and keeping it while
 * the device is open. With the device closed, the lookups give null and the play calls make no
 * sound. Closing drops the loaded sounds, but the current track's name and position outlive it,
 * and waking uses them to load the track again and leave it paused there.
 */
#include "platform/sdl_audio.h"

#include <SDL.h>

#include "platform/quiet_stderr.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kAnyChannel = -1;
constexpr int kForEver = -1;

// SDL_mixer leaves some broken files open, so the file is closed here.
Mix_Chunk* loadEffect(const std::filesystem::path& file) {
    // The 0 tells SDL_mixer not to close the source, which the handle does; a 1 would close it
    // twice.
    const Handle<SDL_RWops, SDL_RWclose> source(SDL_RWFromFile(file.c_str(), "rb"));
    return source ? Mix_LoadWAV_RW(source.get(), 0) : nullptr;
}

}  // namespace

SdlAudio::SdlAudio(std::filesystem::path assets, engine::Device& device)
    : assets(std::move(assets)), device(device) {
    wake();
}

SdlAudio::~SdlAudio() {
    sleep();
    Mix_Quit();
}

void SdlAudio::wake() {
    if (isOpen) return;
    const QuietStderr quiet;
    isOpen = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
    if (Mix_Music* music = playing.empty() ? nullptr : track(playing)) {
        // Muted until it is paused: whether it resumes is the game's decision.
        Mix_VolumeMusic(0);
        // A fade of 0 ms is no fade: this call is used because it takes a starting position.
        Mix_FadeInMusicPos(music, kForEver, 0, sleptAt);
        Mix_PauseMusic();
        Mix_VolumeMusic(MIX_MAX_VOLUME);
    }
}

void SdlAudio::sleep() {
    closeDevice();
    // Even with no device open, SDL keeps a thread that watches for new ones.
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::closeDevice() {
    if (!isOpen) return;
    // The position has to be read before the tracks are freed, and both maps emptied before the
    // mixer that their contents belong to is closed.
    if (Mix_Music* music = playing.empty() ? nullptr : track(playing)) sleptAt = Mix_GetMusicPosition(music);
    effects.clear();
    tracks.clear();
    Mix_CloseAudio();
    isOpen = false;
}

Mix_Chunk* SdlAudio::effect(const std::string& asset) {
    if (!isOpen) return nullptr;
    // A failed load leaves an empty entry, so a broken sound is reported once and not tried again
    // until the device has been closed and reopened.
    const auto [entry, isNew] = effects.try_emplace(asset);
    if (isNew) entry->second.reset(loadEffect(assets / asset));
    if (isNew && !entry->second) device.reportMissing(asset);
    return entry->second.get();
}

Mix_Music* SdlAudio::track(const std::string& asset) {
    if (!isOpen) return nullptr;
    const auto [entry, isNew] = tracks.try_emplace(asset);
    if (isNew) entry->second.reset(Mix_LoadMUS((assets / asset).c_str()));
    if (isNew && !entry->second) device.reportMissing(asset);
    return entry->second.get();
}

void SdlAudio::playEffect(const std::string& asset) {
    if (Mix_Chunk* chunk = effect(asset)) Mix_PlayChannel(kAnyChannel, chunk, 0);
}

void SdlAudio::playMusic(const std::string& asset) {
    // Noted even while the device is closed, so that the next wake prepares this track from its
    // beginning.
    playing = asset;
    sleptAt = 0;
    if (isOpen) Mix_HaltMusic();
    if (Mix_Music* music = track(asset)) Mix_PlayMusic(music, kForEver);
}

void SdlAudio::pauseMusic() {
    if (isOpen) Mix_PauseMusic();
}

void SdlAudio::resumeMusic() {
    if (isOpen) Mix_ResumeMusic();
}

}  // namespace platform
