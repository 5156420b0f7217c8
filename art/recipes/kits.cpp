#include "recipes/app_icon.h"
#include "recipes/button.h"
#include "recipes/panel.h"
#include "recipes/recipes.h"

namespace art {

// The rewarded card, the review prompt, and the sign that the game is saving as it closes.
void orderKits(Bakery& bakery) {
    const Svg card = Svg::load("templates/ad_card.svg");
    bakery.picture("Kits/AdCard.png", panel(card.width(), card.height(), palette::kSky).place(card));
    bakery.picture("Kits/Close.png", iconButton(84, 84, palette::kRed, sharedIcon("cross")));
    bakery.picture("Kits/ReviewPanel.png", panel(560, 630));
    bakery.picture("Kits/Answer.png", buttonFace(400, 84, palette::kSun));
    bakery.picture("Kits/SavingPanel.png", panel(460, 170));
    bakery.picture("Icon.png", appIcon());
}

}  // namespace art
