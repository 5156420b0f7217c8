#include "recipes/recipes.h"

namespace art {

void orderEverything(Bakery& bakery) {
    orderFonts(bakery);
    orderFoods(bakery);
    orderHomeControls(bakery);
    orderSounds(bakery);
    orderStillPictures(bakery);
}

}  // namespace art
