/*
 * Keeps the sprites of up to two children and builds them anew from ChildData when their looks
 * change. Sheets must be loaded before a build, which rebuild() sees to after taking the old
 * sprites away.
 */
#include "appearance/child_appearance.h"

#include <algorithm>

#include "appearance/layer_builder.h"
#include "engine/services.h"

namespace mivu {
namespace {

// The child grows a step every two levels.
constexpr float kGrowth[] = {0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f, 0.95f, 1};
constexpr int kLevelsPerStep = 2;

float scaleAtLevel(int level) {
    // Level 5 gives step 2 and a scale of 0.75. From level 14 on, the last step applies.
    return kGrowth[std::clamp<int>(level / kLevelsPerStep, 0, std::size(kGrowth) - 1)];
}

}  // namespace

void ChildAppearance::LoadAppearance(Child child) {
    loadSheets(childData->child(child));
}

engine::Ref<engine::Sprite> ChildAppearance::ShowAppearance(Child child) {
    ChildLayers& slots = slotsOf(child);
    slots = buildLayers(childData->child(child));
    if (slots.bodySprite) {
        slots.bodySprite->position = engine::visibleArea().centre();
        slots.bodySprite->scale = scaleAtLevel(childData->level);
    }
    return slots.bodySprite;
}

engine::Ref<engine::Sprite> ChildAppearance::rebuild(Child child) {
    remove(child);
    LoadAppearance(child);
    return ShowAppearance(child);
}

engine::Ref<engine::Sprite> ChildAppearance::rebuildDroppingUnusedSheets(Child child) {
    // The old sprites go first, so that they no longer keep their frames in use. The remove()
    // inside rebuild() then finds empty slots.
    remove(child);
    engine::frameCache().removeUnusedFrames();
    return rebuild(child);
}

void ChildAppearance::remove(Child child) {
    ChildLayers& slots = slotsOf(child);
    engine::discard(slots.bodySprite);
    slots = {};
}

}  // namespace mivu
