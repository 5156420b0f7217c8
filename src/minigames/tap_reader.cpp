/*
 * Tests the remembered touch against the sprites in list order, so the earlier one wins where
 * areas overlap; a miss keeps the touch.
 */
#include "minigames/tap_reader.h"

namespace mivu {

using namespace engine;

std::optional<size_t> TapReader::take(const std::vector<Ref<Sprite>>& sprites, Size reach) {
    if (!touchPoint) return std::nullopt;
    for (size_t index = 0; index < sprites.size(); ++index) {
        if (!Rect::around(sprites[index]->position, reach).contains(*touchPoint)) continue;
        end();
        return index;
    }
    return std::nullopt;
}

}  // namespace mivu
