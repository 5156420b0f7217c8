#pragma once

#include "catalogue/garments.h"
#include "engine/sprite.h"

// A garment by itself, with no child in it, anchored at the middle of what is drawn.
namespace mivu {

// The variant that the shop shows for a stored choice: the base colour, if a damaged save names no variant.
int shownVariant(Garment garment, int choice);

engine::Ref<engine::Sprite> makeThumbnail(Garment garment, int variant);
engine::Ref<engine::Sprite> makePreview(Garment garment, int variant);

}  // namespace mivu
