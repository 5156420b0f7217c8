/*
 * Drives the interior screen through its slot buttons and arrows and compares childData->interior
 * with the choices expected. A press changes the slot at once as a preview, and the tests settle
 * when that preview stays: if it is free or bought it is kept, otherwise it goes back when another
 * slot is chosen, the screen is left or the game restarts.
 */
#include "interior/interior.h"

#include <gmock/gmock.h>

#include "harness/game.h"
#include "harness/price_tag.h"
#include "home/rooms/garden.h"

namespace mivu {
namespace {

using enum InteriorSlot;
using harness::Game;
using harness::priceTag;
using harness::tapPriceTag;

constexpr const char* kLeft = "Left_Button.png";
constexpr const char* kRight = "Right_Button.png";
constexpr const char* kBack = "Back_Button.png";

TEST(Interior, ButtonsAndArrowsStepASlotAndTheRoomShowsIt) {
    Game game;
    const InteriorChoices before = childData->interior;
    game.open(Screen::Interior);
    // No slot has been chosen yet, so the arrow has nothing to step.
    game.tap(kRight);
    EXPECT_EQ(childData->interior.values, before.values);

    const std::string mat = buttonPicture(GardenMat);
    // Variants follow their locks, not their numbers: 1 (free), 5, 2, 4, 3, and then 1 again. The
    // two left steps at the end walk the same ring backwards across that join.
    const std::tuple<std::string, int, const char*> steps[] = {
        {mat, 5, "lvl5"}, {mat, 2, "lvl10"},   {kRight, 4, "lvl20"}, {kRight, 3, "lvl30"},
        {kRight, 1, ""},  {kLeft, 3, "lvl30"}, {kLeft, 4, "lvl20"},
    };
    for (const auto& [button, variant, tag] : steps) {
        game.tap(button);
        // Exactly one picture, so the new mat replaces the old one and is not laid over it.
        EXPECT_EQ(game.findAll("Garden_Mat/" + std::to_string(variant) + ".png").size(), 1U) << variant;
        EXPECT_EQ(priceTag(game), tag);
    }
}

TEST(Interior, KeepsWhatIsFreeOrBoughtAndPutsTheRestBack) {
    Game game({.gold = 599});
    InteriorChoices expected = childData->interior;
    game.open(Screen::Interior);
    game.tap(buttonPicture(GardenToy));
    tapPriceTag(game);
    expected[GardenToy] = 5;

    // The bought tag is gone by now, and the next press must not miss it.
    game.tap(buttonPicture(GardenGround));
    // A locked preview. Choosing the next slot has to put it back, which is why `expected` never
    // mentions the ground.
    EXPECT_EQ(priceTag(game), "lvl10");
    game.tap(buttonPicture(GardenObject));
    // One press forward and two back end one step before the start, on variant 0. It is free and
    // therefore kept.
    game.tap(kLeft);
    game.tap(kLeft);
    expected[GardenObject] = 0;
    EXPECT_EQ(childData->interior.values, expected.values);

    game.tap(buttonPicture(GardenMat));
    game.tap(kBack);
    game.waitFor<Garden>();
    EXPECT_EQ(childData->currentScene, SceneCode::Garden);
    EXPECT_EQ(childData->interior.values, expected.values);
}

TEST(Interior, LiftingALockDoesNotSaveThePreview) {
    Game game;
    game.open(Screen::Interior);
    game.tap(buttonPicture(GardenMat));
    tapPriceTag(game);
    // The unlocked mat now shows its price and is still only tried on, so the restart below brings
    // back variant 1.
    EXPECT_EQ(priceTag(game), "g1499");
    EXPECT_EQ(childData->interior[GardenMat], 5);

    game.killAndRestart();
    EXPECT_EQ(childData->interior[GardenMat], 1);
}

TEST(Interior, LeavesTheOtherRoomsAlone) {
    Game game;
    // Leaving the bedroom may put back only the bedroom's own slots. A sweep over all rooms would
    // reset this wall, as it is not owned.
    childData->interior[KitchenWall] = 3;  // in the save, though never bought
    game.open(Screen::Interior, Room::Bedroom);
    game.tap(buttonPicture(BedroomBed));
    game.tap(kBack);
    EXPECT_EQ(childData->interior[KitchenWall], 3);
}

TEST(Interior, ADamagedVariantStepsToTheFirstOfItsSlot) {
    Game game;
    childData->interior[KitchenWall] = 0;
    game.open(Screen::Interior, Room::Kitchen);
    game.tap(buttonPicture(KitchenWall));
    EXPECT_EQ(childData->interior[KitchenWall], 1);

    // Neither 0 nor 77 is a variant of this slot, and a step from either lands on 1, whichever way
    // it goes. The arrow acts on the slot chosen by the button above.
    childData->interior[KitchenWall] = 77;
    game.tap(kLeft);
    EXPECT_EQ(childData->interior[KitchenWall], 1);
}

}  // namespace
}  // namespace mivu
