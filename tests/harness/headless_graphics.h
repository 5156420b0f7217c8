#pragma once

#include <filesystem>
#include <map>

#include "engine/backend/graphics.h"

namespace harness {

// Keeps the last frame's quads, and paints them only for a screenshot. Until then it reads no more of a
// picture than its size.
class HeadlessGraphics : public engine::Graphics {
public:
    HeadlessGraphics(std::filesystem::path assets, engine::Size screen)
        : assets(std::move(assets)), screen(screen) {}

    bool hasWindow() const override { return !title.empty(); }
    void openWindow(const std::string& name, const engine::SurfaceAttributes& /*attributes*/) override {
        title = name;
    }
    engine::Size pixelSize() const override { return screen; }
    engine::LoadedTexture loadPicture(const std::string& asset) override;
    engine::LoadedTexture loadMask(const engine::Mask& mask) override;
    void release(engine::TextureId texture) override { sources.erase(texture); }
    engine::FrameTarget present(std::span<const engine::Quad> frame, engine::FrameTarget into,
                                std::span<const engine::PixelBox> within, engine::Beneath under) override {
        quads.assign(frame.begin(), frame.end());
        target = into;
        changed.assign(within.begin(), within.end());
        beneath = under;
        return into;
    }

    // The last frame as ARGB, row by row from the top.
    std::vector<uint32_t> paint() const;
    void savePng(const std::filesystem::path& file) const;

    std::string title;
    std::vector<engine::Quad> quads;
    // As the last frame was given; it paints every quad all the same.
    engine::FrameTarget target = engine::FrameTarget::Window;
    std::vector<engine::PixelBox> changed;
    engine::Beneath beneath;
    int uploads = 0;

private:
    struct Source {
        std::filesystem::path file;
        engine::Mask mask;
    };

    engine::LoadedTexture add(Source source, engine::Size size);

    std::filesystem::path assets;
    engine::Size screen;
    std::map<engine::TextureId, Source> sources;
};

}  // namespace harness
