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
    MeteredWindow() : SdlGraphics(platform::assetsFolder(), harness::kDesignScreen, harness::kDesignScreen) {}

    engine::LoadedTexture loadPicture(const std::string& asset) override;
    engine::LoadedTexture loadMask(const engine::Mask& mask) override;
    void present(std::span<const engine::Quad> frame) override;

    // Forgets what was measured.
    void restart();
    // The least that a program could do to show the last frame again. Returns the milliseconds it took.
    double drawBare();

    bool rasterises = false;
    std::vector<double> frames;  // milliseconds from each present to the end of the next
    int uploads = 0;
    std::vector<engine::Quad> quads;

private:
    Stopwatch stopwatch;
};

}  // namespace bench
