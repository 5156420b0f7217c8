/*
 * Runs the recipes one after another on the same bakery, which gathers what they order. The
 * sequence matters where a recipe reads earlier drawings back: the tutorial borrows finished
 * buttons and furnished rooms through drawingOf, so a recipe whose pictures it uses has to stay
 * above it.
 */
#include "recipes/recipes.h"

namespace art {

void orderEverything(Bakery& bakery) {
    orderAccessories(bakery);
    orderFaces(bakery);
    orderBodies(bakery);
    orderClothes(bakery);
    orderClothesContactSheets(bakery);
    orderBedroom(bakery);
    orderBoardGames(bakery);
    orderColourShop(bakery);
    orderCreationAndProfile(bakery);
    orderFonts(bakery);
    orderKits(bakery);
    orderGarden(bakery);
    orderFoods(bakery);
    orderFoodShops(bakery);
    orderGameMenu(bakery);
    orderHair(bakery);
    orderHeadContactSheets(bakery);
    orderHomeControls(bakery);
    orderInteriorButtons(bakery);
    orderMainMenu(bakery);
    orderQuests(bakery);
    orderRoomContactSheets(bakery);
    orderSlice(bakery);
    orderSounds(bakery);
    orderKitchenWindows(bakery);
    orderStillPictures(bakery);
    orderPriceTags(bakery);
    orderWardrobe(bakery);
    orderWheel(bakery);
    // Last, for its pages are made of the other pictures.
    orderTutorial(bakery);
}

}  // namespace art
