/*
 * Orders one square button picture for each slot of the house and garden listed in its table. The
 * loop takes a row's icon from one shared icon drawing, lays it with a coloured face into a fresh
 * button template, and hands the result to the bakery under the name that the catalogue gives the
 * slot. A slot without a row gets no button here.
 */
#include "catalogue/furnishings.h"
#include "recipes/button.h"
#include "recipes/palette.h"
#include "recipes/recipes.h"

namespace art {
namespace {

using enum mivu::InteriorSlot;

constexpr double kFaceSide = 80;

struct SlotButton {
    mivu::InteriorSlot slot;
    const char* icon;  // in parts/furnishing_icons.svg
    const char* colour;
};

// Rows are matched by slot, not by position, so their order has no effect on the names of the
// pictures. Icons may repeat, as the kitchen and the bedroom share wall, window and rug.
constexpr SlotButton kSlotButtons[] = {
    {GardenGround, "ground", palette::kSky},
    {GardenMat, "garden-mat", palette::kLilac},
    {GardenToy, "toy", palette::kPink},
    {GardenObject, "ornament", palette::kSky},
    {GardenBackgroundObject1, "fence", palette::kPeach},
    {GardenBackgroundObject2, "tree", palette::kSun},
    {GardenBackgroundObject3, "rainbow", palette::kLilac},
    {GardenBackgroundObject4, "playhouse", palette::kGrass},
    {KitchenWall, "wall", palette::kGrass},
    {KitchenFloor, "kitchen-floor", palette::kSky},
    {KitchenWindow, "window", palette::kSun},
    {KitchenFurniture, "cupboards", palette::kLilac},
    {KitchenFridge, "fridge", palette::kPink},
    {KitchenMat, "rug", palette::kSun},
    {KitchenTable, "table", palette::kGrass},
    {BathroomWall, "tiled-wall", palette::kPeach},
    {BathroomFloor, "bathroom-floor", palette::kSun},
    {BathroomMat, "bath-mat", palette::kGrass},
    {BathroomWash, "washbasin", palette::kLilac},
    {BathroomBath, "bath", palette::kPink},
    {BathroomLongChair, "bench", palette::kSun},
    {BathroomShortChair, "stool", palette::kSky},
    {BathroomSoapdish, "soap-dish", palette::kPeach},
    {BathroomSoap, "soap", palette::kSky},
    {BedroomWall, "wall", palette::kGrass},
    {BedroomFloor, "floor", palette::kSky},
    {BedroomWindow, "window", palette::kSun},
    {BedroomMat, "rug", palette::kSun},
    {BedroomNightstand, "nightstand", palette::kGrass},
    {BedroomLamp, "lamp", palette::kLilac},
    {BedroomBed, "bed", palette::kPink},
};

}  // namespace

void orderInteriorButtons(Bakery& bakery) {
    const Svg icons = Svg::load("parts/furnishing_icons.svg");
    for (const auto& [slot, icon, colour] : kSlotButtons) {
        // Loaded anew for each row, since place adds to the drawing it is called on and a shared
        // one would keep the earlier faces and icons.
        Svg button = Svg::load("templates/try_on/slot_button.svg");
        button.place(buttonFace(kFaceSide, kFaceSide, colour), "", "face")
            .place(icons.part(icon), "", "icon");
        bakery.picture(mivu::buttonPicture(slot), button);
    }
}

}  // namespace art
