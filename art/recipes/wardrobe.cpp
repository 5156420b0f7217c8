/*
 * Orders the wardrobe's tab buttons and the cards for the first and second child. Each tab takes
 * its colour from the table, and its file name and icon from what the catalogue says of the slot.
 */
#include "catalogue/appearance_slot.h"
#include "recipes/button.h"
#include "recipes/palette.h"
#include "recipes/recipes.h"

namespace art {
namespace {

using enum mivu::AppearanceSlot;

constexpr double kTabSide = 96;

constexpr std::pair<mivu::AppearanceSlot, const char*> kTabColours[] = {
    {SkinColor, palette::kGrass}, {Eyes, palette::kPeach},        {Hair, palette::kSky},
    {HairColor, palette::kLilac}, {HeadAccessory, palette::kSun}, {Outerwear, palette::kSky},
    {Pants, palette::kSun},       {Accessory1, palette::kPink},   {Accessory2, palette::kLilac},
    {Shoes, palette::kGrass},     {Underwear1, palette::kPeach},  {Underwear2, palette::kPink},
};

Svg childCard(const char* number, const char* colour) {
    Svg card = Svg::load("templates/try_on/child_card.svg");
    // The face is made to the card's own size, so the template alone decides it.
    return card.place(buttonFace(card.width(), card.height(), colour), "", "face").setText("number", number);
}

}  // namespace

void orderWardrobe(Bakery& bakery) {
    const Svg icons = Svg::load("parts/wardrobe_icons.svg");
    // The slot's name is also the id of its icon, so a new row needs a part of that name in
    // wardrobe_icons.svg.
    for (const auto& [slot, colour] : kTabColours)
        bakery.picture(mivu::tabPicture(slot),
                       iconButton(kTabSide, kTabSide, colour, icons.part(mivu::slotInfo(slot).name)));
    bakery.picture("UI/Wardrobe/FirstChild.png", childCard("1", palette::kPeach));
    bakery.picture("UI/Wardrobe/SecondChild.png", childCard("2", palette::kLilac));
}

}  // namespace art
