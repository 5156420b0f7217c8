#pragma once

#include <string>

namespace engine {

// A file that is missing or broken is silence.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void preloadEffect(const std::string& asset) = 0;
    virtual void playEffect(const std::string& asset) = 0;

    virtual void preloadMusic(const std::string& asset) = 0;
    // From the start, looping, in place of whatever was playing.
    virtual void playMusic(const std::string& asset) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
};

}  // namespace engine
