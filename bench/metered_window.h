#pragma once

#include <chrono>

#include "harness/harness.h"
#include "platform/sdl_graphics.h"

namespace bench {

class Stopwatch {
public:
    // Milliseconds since the last lap.
    double lap();

private:
    std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
};

double percentile(std::vector<double> samples, double share);

// The real window, with a meter on it.
class MeteredWindow : public platform::SdlGraphics {
public:
    explicit MeteredWindow(engine::Device& device)
        : SdlGraphics(platform::assetsFolder(), device, harness::kDesignScreen, harness::kDesignScreen) {}

    engine::LoadedTexture loadPicture(const std::string& asset) override;
    engine::LoadedTexture loadMask(const engine::Mask& mask) override;
    engine::FrameTarget present(std::span<const engine::Quad> frame, engine::FrameTarget target,
                                std::span<const engine::PixelBox> within, engine::Beneath beneath) override;

    // Forgets what was counted.
    void restart() { uploads = 0; }

    bool rasterises = false;
    int uploads = 0;
    std::vector<engine::Quad> quads;  // of the last frame presented

private:
    bool drewLast = false;
};

// Times every frame of a game, from the end of one to the end of the next, in milliseconds.
class FrameTimer {
public:
    explicit FrameTimer(harness::Harness& game);
    FrameTimer(const FrameTimer&) = delete;
    ~FrameTimer();

    std::vector<double> frames;

private:
    harness::Harness& game;
    Stopwatch stopwatch;
};

}  // namespace bench
