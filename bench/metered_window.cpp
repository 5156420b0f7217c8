/*
 * Wraps the real window to count uploads and keep a copy of the last frame's quads, and times the
 * frames of a running game. With rasterises off, present() only finishes loading, so a frame's
 * cost can be measured without drawing it. FrameTimer takes one lap each time the game's
 * afterFrame hook runs.
 */
#include "metered_window.h"

#include <algorithm>
#include <utility>

namespace bench {

double Stopwatch::lap() {
    // A single clock reading ends one lap and starts the next, so no time falls between laps.
    const auto before = std::exchange(last, std::chrono::steady_clock::now());
    return std::chrono::duration<double, std::milli>(last - before).count();
}

double percentile(std::vector<double> samples, double share) {
    // The samples are a copy, so the caller's order stays. The index is rounded down: a share of
    // 0.5 over 4 samples gives 1.5, which picks the second smallest.
    std::ranges::sort(samples);
    return samples.at(static_cast<size_t>(share * static_cast<double>(samples.size() - 1)));
}

engine::LoadedTexture MeteredWindow::loadPicture(const std::string& asset) {
    ++uploads;
    return SdlGraphics::loadPicture(asset);
}

engine::LoadedTexture MeteredWindow::loadMask(const engine::Mask& mask) {
    ++uploads;
    return SdlGraphics::loadMask(mask);
}

engine::FrameTarget MeteredWindow::present(std::span<const engine::Quad> frame, engine::FrameTarget target,
                                           std::span<const engine::PixelBox> within,
                                           engine::Beneath beneath) {
    engine::FrameTarget drawn = engine::FrameTarget::Window;
    if (rasterises) {
        // A frame that was not drawn left the window's picture behind, and the kept pictures too.
        beneath.unchanged = beneath.unchanged && drewLast;
        drawn = SdlGraphics::present(frame, target, drewLast ? within : std::span<const engine::PixelBox>{},
                                     beneath);
    } else {
        finishLoading();
    }
    drewLast = rasterises;
    quads.assign(frame.begin(), frame.end());
    return drawn;
}

FrameTimer::FrameTimer(harness::Harness& game) : game(game) {
    game.afterFrame = [this] { frames.push_back(stopwatch.lap()); };
}

FrameTimer::~FrameTimer() {
    // The hook holds this object's address, so it must not outlive it.
    game.afterFrame = nullptr;
}

}  // namespace bench
