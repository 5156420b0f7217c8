/*
 * Declares the recipes, each taking the bakery it adds to, and orderEverything, which calls them
 * in a working order.
 */
#pragma once

#include "baker/bakery.h"

// Each recipe orders one family of assets from the bakery.
namespace art {

void orderEverything(Bakery& bakery);

void orderAccessories(Bakery& bakery);
void orderFaces(Bakery& bakery);
void orderBodies(Bakery& bakery);
void orderClothes(Bakery& bakery);
void orderClothesContactSheets(Bakery& bakery);
void orderBedroom(Bakery& bakery);
void orderBoardGames(Bakery& bakery);
void orderColourShop(Bakery& bakery);
void orderCreationAndProfile(Bakery& bakery);
void orderFonts(Bakery& bakery);
void orderKits(Bakery& bakery);
void orderGarden(Bakery& bakery);
void orderFoods(Bakery& bakery);
void orderFoodShops(Bakery& bakery);
void orderGameMenu(Bakery& bakery);
void orderHair(Bakery& bakery);
void orderHeadContactSheets(Bakery& bakery);
void orderHomeControls(Bakery& bakery);
void orderInteriorButtons(Bakery& bakery);
void orderMainMenu(Bakery& bakery);
void orderQuests(Bakery& bakery);
// Gives the bakery functions that draw the sheets and hold a reference to it, so the bakery must
// outlive them.
void orderRoomContactSheets(Bakery& bakery);
void orderSlice(Bakery& bakery);
void orderSounds(Bakery& bakery);
void orderKitchenWindows(Bakery& bakery);
void orderStillPictures(Bakery& bakery);
void orderPriceTags(Bakery& bakery);
void orderWardrobe(Bakery& bakery);
// Looks up drawings by asset name in the bakery, so the furnishings and menu buttons it shows must
// be ordered first.
void orderTutorial(Bakery& bakery);
void orderWheel(Bakery& bakery);

}  // namespace art
