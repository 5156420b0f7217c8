#include "wardrobe/dressing.h"

namespace mivu {
namespace {

// The two pyjama bottoms, 6 and 7, come in the same order whichever way the player steps.
constexpr int kPantsSteppingBack[] = {0, 1, 7, 6, 4, 2, 3, 5};

std::span<const int> orderOf(AppearanceSlot category, Step step) {
    if (category == AppearanceSlot::Pants && step == Step::Back) return kPantsSteppingBack;
    return slotInfo(category).order;
}

// The overalls would bring the hoody straight back, so they come off with it.
void takeOffOveralls(const ChildView& child) {
    if (!wears(child.appearance, Garment::Hoody) || !wears(child.appearance, Garment::Overalls)) return;
    child.appearance[AppearanceSlot::Pants] = child.previousAppearance[AppearanceSlot::Pants];
    if (wears(child.appearance, Garment::Overalls)) putOn(child.appearance, Garment::Shorts);
}

}  // namespace

void stepOutfit(const ChildView& child, AppearanceSlot category, Step step) {
    if (category == AppearanceSlot::Outerwear) takeOffOveralls(child);
    int& code = child.appearance[category];
    code = stepThrough(orderOf(category, step), code, step);
}

}  // namespace mivu
