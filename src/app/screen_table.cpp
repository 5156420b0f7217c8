#include "app/screen_table.h"

#include <vector>

#include "colourshop/coloring.h"
#include "home/rooms/bathroom.h"
#include "home/rooms/bedroom.h"
#include "home/rooms/garden.h"
#include "home/rooms/kitchen.h"
#include "home/shops/food_shop.h"
#include "interior/interior.h"
#include "minigames/menu/game_selection.h"
#include "minigames/wheel/wheel_of_fortune.h"
#include "state/screens.h"
#include "wardrobe/wardrobe.h"

namespace mivu {

void fillScreenTable() {
    // One row for each Screen, in the order of that enum.
    setScreenTable(std::vector<ScreenEntry>{
        {Screen::Garden, Garden::createScene},
        {Screen::Kitchen, Kitchen::createScene},
        {Screen::Bathroom, Bathroom::createScene},
        {Screen::Bedroom, Bedroom::createScene},
        {Screen::FoodShop, FoodShop::createScene},
        {Screen::GameSelection, GameSelection::createScene},
        {Screen::VideoWheel, WheelOfFortune::createScene},
        {Screen::FreeWheel, WheelOfFortune1::createScene},
        {Screen::PaidWheel, WheelOfFortune2::createScene},
        {Screen::Wardrobe, Wardrobe::createScene},
        {Screen::Interior, Interior::createScene},
        {Screen::Coloring, Coloring::createScene},
    });
}

}  // namespace mivu
