/*
 * Loads textures on demand through stored loader functions and frees the least recently used ones
 * when the loaded bytes pass a budget. Entries stay in the deque as long as the cache does, so
 * references handed out remain valid while pixels come and go. A frame is the run of use() calls
 * up to endFrame(), which compares each lastUsed stamp with the frame counter.
 */
#include "engine/texture_cache.h"

#include <algorithm>

namespace engine {
namespace {

constexpr size_t kBudgetBytes = size_t{80} << 20;

}  // namespace

TextureCache::~TextureCache() {
    evictAll();
}

Texture& TextureCache::picture(std::string_view asset) {
    if (const auto known = pictures.find(asset); known != pictures.end()) return *known->second;
    // The loader runs again after an eviction, when the caller's view may be gone, so it owns a
    // copy of the name.
    Texture& texture = add([this, name = std::string(asset)] {
        const LoadedTexture loaded = graphics.loadPicture(name);
        if (loaded.id == kNoTexture) device.reportMissing(name);
        return loaded;
    });
    pictures.emplace(asset, &texture);
    return texture;
}

Texture& TextureCache::add(std::function<LoadedTexture()> load) {
    Texture& texture = textures.emplace_back(Texture{std::move(load)});
    use(texture);
    return texture;
}

TextureId TextureCache::use(Texture& texture) {
    texture.lastUsed = frame;
    if (texture.pixels.id == kNoTexture && texture.load) {
        texture.pixels = texture.load();
        residentBytes += texture.pixels.bytes;
        // Without its loader a failed texture is not tried again on later calls.
        if (texture.pixels.id == kNoTexture) texture.load = nullptr;
    }
    return texture.pixels.id;
}

void TextureCache::endFrame() {
    if (residentBytes > kBudgetBytes) {
        std::vector<Texture*> idle;
        for (Texture& texture : textures) {
            // A stamp equal to the frame counter means that use() ran in this frame, so such a
            // texture stays even over budget.
            if (texture.pixels.id != kNoTexture && texture.lastUsed < frame) idle.push_back(&texture);
        }
        std::ranges::stable_sort(idle, {}, &Texture::lastUsed);
        for (Texture* texture : idle) {
            if (residentBytes > kBudgetBytes) evict(*texture);
        }
    }
    ++frame;
}

void TextureCache::evictAll() {
    for (Texture& texture : textures) evict(texture);
}

void TextureCache::evict(Texture& texture) {
    if (texture.pixels.id == kNoTexture) return;
    graphics.release(texture.pixels.id);
    residentBytes -= texture.pixels.bytes;
    texture.pixels.id = kNoTexture;
}

}  // namespace engine
