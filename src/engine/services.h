#pragma once

#include "engine/backend/ad_kit.h"
#include "engine/backend/audio.h"
#include "engine/backend/clock.h"
#include "engine/backend/device.h"
#include "engine/backend/review_kit.h"
#include "engine/frame_cache.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/settings.h"

// What screens ask of the running engine.
namespace engine {

struct Fade {
    double seconds = 0;
    Colour colour = kBlack;
};

// The part of the design area that the screen shows.
Rect visibleArea();

// Happens at the end of the frame; the last request wins, and null is ignored. During a fade no touch is
// delivered, the old scene's actions go on, and the new scene starts to run when the fade ends.
void replaceScene(Ref<Scene> scene, Fade fade = {});

Settings& settings();
FrameCache& frameCache();
Audio& audio();
Device& device();
AdKit& adKit();
ReviewKit& reviewKit();
const Clock& wallClock();

Random& randomNumbers();
// Seeds them with the current time.
void seedRandomFromClock();

}  // namespace engine
