#include "recipes/recipes.h"

namespace art {

void orderEverything(Bakery& bakery) {
    orderFonts(bakery);
    orderStillPictures(bakery);
}

}  // namespace art
