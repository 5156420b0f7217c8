#include "recipes/recipes.h"

namespace art {

void orderEverything(Bakery& bakery) {
    orderFonts(bakery);
    orderFoods(bakery);
    orderGameMenu(bakery);
    orderHomeControls(bakery);
    orderSounds(bakery);
    orderStillPictures(bakery);
    orderWheel(bakery);
}

}  // namespace art
