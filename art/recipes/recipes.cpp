#include "recipes/recipes.h"

namespace art {

void orderEverything(Bakery& bakery) {
    orderFonts(bakery);
    orderFoods(bakery);
    orderHomeControls(bakery);
    orderStillPictures(bakery);
}

}  // namespace art
