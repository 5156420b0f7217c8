/*
 * Orders the tab buttons for skin, eyes, hair and hair colour, joining the colour in its table to
 * the icon named after the slot.
 */
#include "catalogue/appearance_slot.h"
#include "recipes/button.h"
#include "recipes/palette.h"
#include "recipes/recipes.h"

namespace art {
namespace {

using enum mivu::AppearanceSlot;

constexpr std::pair<mivu::AppearanceSlot, const char*> kTabColours[] = {
    {SkinColor, palette::kGrass},
    {Eyes, palette::kPeach},
    {Hair, palette::kSky},
    {HairColor, palette::kLilac},
};

}  // namespace

// The creation screens borrow the tabs of skin, eyes and hair.
void orderWardrobeTabs(Bakery& bakery) {
    const Svg icons = Svg::load("parts/wardrobe_icons.svg");
    for (const auto& [slot, colour] : kTabColours) {
        // Used twice, as the id of the icon and as the start of the file name.
        const std::string name = mivu::slotInfo(slot).name;
        bakery.picture("UI/Wardrobe/" + name + "_Button.png", iconButton(96, 96, colour, icons.part(name)));
    }
}

}  // namespace art
