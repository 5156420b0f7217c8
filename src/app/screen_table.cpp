/*
 * Fills the table that links each Screen value to the function that creates its scene. It is
 * filled once at launch, before the game starts, and this lets the state code open screens without
 * including their headers.
 */
#include "app/screen_table.h"

#include <vector>

#include "colourshop/coloring.h"
#include "home/main_menu/main_menu.h"
#include "home/profile/child_info_scene.h"
#include "home/quests/quests.h"
#include "home/rooms/bathroom.h"
#include "home/rooms/bedroom.h"
#include "home/rooms/garden.h"
#include "home/rooms/kitchen.h"
#include "home/shops/food_shop.h"
#include "home/tutorial/tutorial.h"
#include "interior/interior.h"
#include "minigames/menu/game_selection.h"
#include "minigames/wheel/wheel_of_fortune.h"
#include "state/screens.h"
#include "wardrobe/wardrobe.h"

namespace mivu {

// The rows hold the functions themselves, so no scene is created here. A new Screen value needs
// its row at the same position as in the enum. The three wheels are separate classes, and each has
// its own row.
void fillScreenTable() {
    // One row for each Screen, in the order of that enum.
    setScreenTable(std::vector<ScreenEntry>{
        {Screen::MainMenu, MainMenu::createScene},
        {Screen::Tutorial2, Tutorial2::createScene},
        {Screen::Garden, Garden::createScene},
        {Screen::Kitchen, Kitchen::createScene},
        {Screen::Bathroom, Bathroom::createScene},
        {Screen::Bedroom, Bedroom::createScene},
        {Screen::FoodShop, FoodShop::createScene},
        {Screen::Profile, ChildInfoScene::createScene},
        {Screen::Quests, Quests::createScene},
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
