#pragma once

#include "engine/sprite.h"

namespace mivu {

// The sprites of one child, in the order in which they are made. A slot is null when its codes name no
// picture. A layer that other clothes hide is still made, with its z, but is left off the body.
struct ChildLayers {
    using Slot = engine::Ref<engine::Sprite>;

    Slot bodySprite;  // the parent of the others; without it there are none
    Slot faceSprite;  // the mouth
    Slot hairSprite;
    Slot eyesSprite;
    Slot headAccessorySprite;
    Slot outerwearSprite;
    Slot pantsSprite;
    Slot kneesSprite;
    Slot accessory1Sprite;  // bracelets
    Slot accessory2Sprite;  // wings
    Slot underwear1Sprite;  // swim shorts
    Slot underwear2Sprite;  // vest
    Slot shoesSprite;
};

}  // namespace mivu
