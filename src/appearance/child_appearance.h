#pragma once

#include "appearance/child_layers.h"
#include "catalogue/child_codes.h"

namespace mivu {

// Turns the children's looks, poses and faces, as they stand in ChildData, into layered sprites. A screen
// holds one by value, and places and adds the body sprites itself. Building in every frame is cheap.
class ChildAppearance {
public:
    // Adds the sheets of what the child wears to the frame cache.
    static void LoadAppearance(Child child = Child::First);

    // Builds a new sprite from the loaded sheets, in the middle of the screen and scaled by the level, and
    // returns its body: null if pose or skin is unknown. The previous sprite stays where it is.
    // Two outfit rules are applied to ChildData on the way; see outfit_rules.h.
    engine::Ref<engine::Sprite> ShowAppearance(Child child = Child::First);

    // Takes the previous sprite off its parent, then loads and shows.
    engine::Ref<engine::Sprite> rebuild(Child child = Child::First);
    // The same for screens where the looks keep changing: sheets that are no longer worn are dropped.
    engine::Ref<engine::Sprite> rebuildDroppingUnusedSheets(Child child = Child::First);

    // Takes the child off its parent and empties its slots.
    void remove(Child child);

    // The sprites of the latest build.
    const ChildLayers& layers(Child child = Child::First) const {
        return child == Child::Second ? second : first;
    }

private:
    ChildLayers& slotsOf(Child child) { return child == Child::Second ? second : first; }

    ChildLayers first;
    ChildLayers second;
};

}  // namespace mivu
