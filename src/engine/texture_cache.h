#pragma once

#include <deque>
#include <functional>

#include "engine/backend/device.h"
#include "engine/backend/graphics.h"
#include "engine/string_map.h"

namespace engine {

// Lives as long as its cache. Its pixels come and go with the memory budget.
struct Texture {
    std::function<LoadedTexture()> load;  // empty once it has failed
    LoadedTexture pixels;
    uint64_t lastUsed = 0;
};

class TextureCache {
public:
    TextureCache(Graphics& graphics, Device& device) : graphics(graphics), device(device) {}
    TextureCache(const TextureCache&) = delete;
    ~TextureCache();

    // Read on first asking. A picture that cannot be read has size 0.
    Texture& picture(std::string_view asset);
    Texture& add(std::function<LoadedTexture()> load);

    // What to draw it with in this frame, loading it again if it was evicted.
    TextureId use(Texture& texture);
    // Evicts the longest unused down to the budget, but nothing that this frame drew.
    void endFrame();
    // For when the graphics device has lost its textures.
    void evictAll();

    size_t bytes() const { return residentBytes; }

private:
    void evict(Texture& texture);

    Graphics& graphics;
    Device& device;
    std::deque<Texture> textures;
    StringMap<Texture*> pictures;
    size_t residentBytes = 0;
    uint64_t frame = 1;
};

}  // namespace engine
