#include "recipes/recipes.h"

namespace art {

void orderEverything(Bakery& bakery) {
    orderFonts(bakery);
    orderFoods(bakery);
    orderStillPictures(bakery);
}

}  // namespace art
