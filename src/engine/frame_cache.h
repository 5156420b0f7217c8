#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/string_map.h"

namespace engine {

class Device;
class TextureCache;
struct Texture;

// What a sprite shows: a whole picture, or one frame of a sheet.
struct SpriteFrame {
    std::string name;
    Texture* texture = nullptr;
    Size size;    // untrimmed
    Rect drawn;   // the part of that size that has pixels
    Rect source;  // where they are, in fractions of the texture from its top left
};

// Frames by name. Screens drop and add the same sheets in every frame, so both only flip a flag:
// a sheet is parsed once, and its pixels are the texture cache's business.
class FrameCache {
public:
    FrameCache(TextureCache& textures, Device& device) : textures(textures), device(device) {}

    // Makes the frames of a ".plist" sheet available by name.
    void addSheet(std::string_view plist);
    // Drops every sheet of which no sprite shows a frame.
    void removeUnusedFrames();

    // Neither is ever null: what cannot be found has size 0.
    std::shared_ptr<const SpriteFrame> frame(std::string_view name);
    std::shared_ptr<const SpriteFrame> picture(std::string_view asset);

private:
    struct Sheet {
        std::vector<SpriteFrame> frames;
        bool added = false;
    };
    struct Place {
        const std::shared_ptr<Sheet>* sheet;
        const SpriteFrame* frame;
    };

    const std::shared_ptr<Sheet>& parse(const std::string& plist);

    TextureCache& textures;
    Device& device;
    StringMap<std::shared_ptr<Sheet>> sheets;
    std::vector<const std::shared_ptr<Sheet>*> added;
    StringMap<Place> places;
    StringMap<std::shared_ptr<const SpriteFrame>> pictures;
};

}  // namespace engine
