#pragma once

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <map>
#include <unordered_map>

#include "engine/backend/device.h"
#include "engine/backend/graphics.h"
#include "platform/handle.h"
#include "platform/worker_pool.h"

namespace platform {

// Where a frame that changes in places is kept from one present to the next.
enum class FrameKeeping {
    WindowWhereItCan,  // in the window itself where its buffers are swapped by copying, else in a texture
    Texture,           // always in a texture, as where the window cannot keep it
};

// The window, which is the device's screen.
class SdlGraphics : public engine::Graphics {
public:
    // Without a size, the largest window of the `natural` shape that fits the display, up to that size. A
    // picture that turns out not to decode is reported to the device.
    SdlGraphics(std::filesystem::path assets, engine::Device& device, engine::Size natural,
                std::optional<engine::Size> size, FrameKeeping keeping = FrameKeeping::WindowWhereItCan);
    SdlGraphics(const SdlGraphics&) = delete;
    ~SdlGraphics() override;

    bool hasWindow() const override { return window != nullptr; }
    void openWindow(const std::string& title, const engine::SurfaceAttributes& attributes) override;
    engine::Size pixelSize() const override { return pixels; }
    engine::LoadedTexture loadPicture(const std::string& asset) override;
    engine::LoadedTexture loadMask(const engine::Mask& mask) override;
    void release(engine::TextureId texture) override;
    bool drawsPartsExactly() const override;
    bool windowKeepsFrame() const override { return windowKeeps; }
    engine::FrameTarget present(std::span<const engine::Quad> quads, engine::FrameTarget target,
                                std::span<const engine::PixelBox> within, engine::Beneath beneath) override;

    // In the units of mouse positions, of which a HiDPI display has fewer than pixels.
    engine::Size windowSize() const;
    // After the window has changed size or display.
    void measure();
    // After the renderer lost what was drawn into textures.
    void forgetKeptFrame() {
        keptIsFilled = false;
        layerIsFilled = false;
    }

    SDL_Renderer* sdlRenderer() const { return renderer.get(); }

protected:
    // Makes the window and its renderer with GL. A driver that fails may send errors from the display on the
    // way, which the caller traps.
    virtual void makeGlWindow(const std::string& title, engine::Size size);
    // Waits for the pictures that are being decoded, and uploads them.
    void finishLoading();

    // A quad in SDL's terms.
    static constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
    static std::array<SDL_Vertex, 4> verticesOf(const engine::Quad& quad);
    static std::optional<SDL_Rect> clipOf(const engine::Quad& quad);
    SDL_Texture* sdlTexture(engine::TextureId texture) const;

private:
    using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

    engine::Size fittingSize() const;
    SDL_Window* createWindow(const std::string& title, engine::Size size, Uint32 kind);
    // Why not, if it cannot.
    std::string openGlWindow(const std::string& title, engine::Size size,
                             const engine::SurfaceAttributes& attributes);
    std::string tryGlWindow(const std::string& title, engine::Size size);
    // Throws when it cannot.
    void openSoftwareWindow(const std::string& title, engine::Size size);
    engine::LoadedTexture reserve(engine::Size size, float density);
    // `asset` is relative to the assets folder.
    engine::LoadedTexture startLoading(const std::filesystem::path& asset, float density);
    void upload(engine::TextureId id, SDL_Surface* surface);
    // A picture of the window's size that keeps what is drawn into it between presents; null where the
    // renderer has none. `filled` is cleared when it is made again.
    SDL_Texture* windowSized(Handle<SDL_Texture, SDL_DestroyTexture>& picture, bool& filled);
    // Draws the quads beneath into the window from their kept picture, and gives how many it drew so.
    size_t drawBeneath(std::span<const engine::Quad> quads, engine::Beneath beneath);
    void copyVeiled(SDL_Texture* picture, engine::Colour veil);
    void clear(const std::optional<SDL_Rect>& within);
    void drawQuads(std::span<const engine::Quad> quads, const std::optional<SDL_Rect>& within);
    static bool landsTexelOnPixel(const engine::Quad& quad, SDL_Texture* texture);
    void setScaleMode(SDL_Texture* texture, SDL_ScaleMode mode);

    std::filesystem::path assets;
    engine::Device& device;
    engine::Size natural;
    std::optional<engine::Size> requested;
    FrameKeeping keeping;
    engine::Size pixels;
    Handle<SDL_Window, SDL_DestroyWindow> window;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer;
    std::unordered_map<engine::TextureId, Handle<SDL_Texture, SDL_DestroyTexture>> textures;
    struct Decoding {
        std::string asset;  // the file, relative to the assets folder
        std::future<Surface> surface;
    };
    std::map<engine::TextureId, Decoding> decoding;
    // Enough to decode a screen's pictures side by side; more would only wait.
    static constexpr unsigned kMostDecoders = 8;
    WorkerPool decoders{std::clamp(std::thread::hardware_concurrency(), 1U, kMostDecoders)};
    Handle<SDL_Texture, SDL_DestroyTexture> kept;
    bool keptIsFilled = false;                      // drawn whole since it was made or lost
    Handle<SDL_Texture, SDL_DestroyTexture> layer;  // of the quads beneath what changes
    bool layerIsFilled = false;
    engine::TextureId lastId = engine::kNoTexture;
    bool windowKeeps = false;  // its buffers are swapped by copying
    // Adds each colour as it is, whatever the alpha.
    SDL_BlendMode adding =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
};

}  // namespace platform
