#include "metered_window.h"

#include <algorithm>
#include <utility>

namespace bench {

double Stopwatch::lap() {
    const auto before = std::exchange(last, std::chrono::steady_clock::now());
    return std::chrono::duration<double, std::milli>(last - before).count();
}

double percentile(std::vector<double> samples, double share) {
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

void MeteredWindow::present(std::span<const engine::Quad> frame, const std::optional<engine::Rect>& changed) {
    if (rasterises) {
        // A frame that was not drawn left the window's picture behind.
        SdlGraphics::present(frame, drewLast ? changed : std::nullopt);
        // The window draws each frame into a picture kept whole, where it can keep one, and copies that.
        lastCopied = SDL_RenderTargetSupported(sdlRenderer()) ? 1 : 0;
        copied += lastCopied;
    } else {
        finishLoading();
    }
    drewLast = rasterises;
    quads.assign(frame.begin(), frame.end());
}

FrameTimer::FrameTimer(harness::Harness& game) : game(game) {
    game.afterFrame = [this] { frames.push_back(stopwatch.lap()); };
}

FrameTimer::~FrameTimer() {
    game.afterFrame = nullptr;
}

}  // namespace bench
