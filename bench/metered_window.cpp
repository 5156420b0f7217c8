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

void MeteredWindow::present(std::span<const engine::Quad> frame) {
    rasterises ? SdlGraphics::present(frame) : finishLoading();
    frames.push_back(stopwatch.lap());
    quads.assign(frame.begin(), frame.end());
    stopwatch.lap();
}

void MeteredWindow::restart() {
    frames.clear();
    uploads = 0;
    stopwatch.lap();
}

double MeteredWindow::drawBare() {
    struct Call {
        SDL_Texture* texture;
        std::array<SDL_Vertex, 4> vertices;
        std::optional<SDL_Rect> clip;
    };
    std::vector<Call> calls;
    for (const engine::Quad& quad : quads)
        calls.push_back({sdlTexture(quad.texture), verticesOf(quad), clipOf(quad)});

    stopwatch.lap();
    SDL_RenderClear(sdlRenderer());
    for (const Call& call : calls) {
        SDL_RenderSetClipRect(sdlRenderer(), call.clip ? &*call.clip : nullptr);
        SDL_RenderGeometry(sdlRenderer(), call.texture, call.vertices.data(), 4, kTriangles, 6);
    }
    SDL_RenderPresent(sdlRenderer());
    return stopwatch.lap();
}

}  // namespace bench
