// The least that a program can do to keep a window showing a picture: one full-window opaque texture,
// presented at the game's frame rate on the renderer that the game takes, with SDL's defaults for all else.
// The benchmark measures the game against it.
//
//     mivu_bare_window 768 1136 opengl
//
// Once settled it prints "ready". SIGTERM ends it, and it prints how many frames it presented
// since, and in how many seconds.

#include <SDL.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "frame_pacer.h"

namespace {

constexpr double kSettleSeconds = 0.5;

using Steady = std::chrono::steady_clock;

// Any opaque picture will do: a gradient, so that no two rows are alike.
std::vector<Uint32> opaquePicture(int width, int height) {
    constexpr Uint32 kOpaque = 0xFF000000;
    std::vector<Uint32> pixels(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            pixels[size_t(y) * size_t(width) + size_t(x)] =
                kOpaque | Uint32(x * 255 / width) << 16 | Uint32(y * 255 / height) << 8 | 0x80;
    }
    return pixels;
}

// SDL would choose the first that works, and that need not be the game's.
int rendererNamed(std::string_view name) {
    for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(index, &info) == 0 && info.name == name) return index;
    }
    return -1;
}

bool quitAsked() {
    SDL_Event event;
    bool quit = false;
    while (SDL_PollEvent(&event)) quit = quit || event.type == SDL_QUIT;
    return quit;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT RENDERER\n", argv[0]);
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    // As the game's, it has every pixel of a display that has more than one to a point.
    SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          std::stoi(argv[1]), std::stoi(argv[2]), SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, rendererNamed(argv[3]), 0) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    SDL_RenderSetVSync(renderer, bench::kVsync);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    const std::vector<Uint32> picture = opaquePicture(width, height);
    SDL_UpdateTexture(texture, nullptr, picture.data(), width * int(sizeof(Uint32)));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);

    bench::FramePacer pacer;
    const Steady::time_point start = Steady::now();
    Steady::time_point measuredFrom;
    bool settled = false;
    long presents = 0;
    while (!quitAsked()) {
        pacer.await();
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        ++presents;
        if (!settled && Steady::now() - start >= std::chrono::duration<double>(kSettleSeconds)) {
            settled = true;
            presents = 0;
            measuredFrom = Steady::now();
            std::puts("ready");
            std::fflush(stdout);
        }
    }
    std::printf("%ld %.6f\n", presents, std::chrono::duration<double>(Steady::now() - measuredFrom).count());
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}
