/*
 * Checks what purchases cost and unlock, and what happens to things tried on but not bought. The
 * later tests remember a state, change clothes, furnishings or colours directly in childData, and
 * restart the game. They then compare the result with an expected copy.
 */
#include "state/purchases.h"

#include <gtest/gtest.h>

#include "harness/game.h"
#include "state/reverts.h"

namespace mivu {
namespace {

using enum AppearanceSlot;
using harness::Game;

TEST(Purchases, NeedTheWholePriceInTheRightCurrency) {
    Game game({.crystals = 5000});
    const Furnishing& mat = *findFurnishing(InteriorSlot::BathroomMat, 6);
    // The mat costs 3499 gold. One coin less must fail and leave both the balance and the
    // ownership untouched, however many crystals there are.
    for (int gold : {-1, 1999, 3498}) {
        childData->money = gold;
        EXPECT_FALSE(buy(mat));
        EXPECT_EQ(childData->money, gold);
        EXPECT_FALSE(ownedFlag(mat));
    }
    childData->money = 3499;
    EXPECT_TRUE(buy(mat));
    EXPECT_TRUE(ownedFlag(mat));
    EXPECT_EQ(childData->money, 0);
    EXPECT_EQ(childData->crystals, 5000);
}

TEST(Purchases, ALockOpensByLevelOrForCrystals) {
    Game game({.crystals = 3, .level = 10});
    const Furnishing& ground = *findFurnishing(InteriorSlot::GardenGround, 2);
    EXPECT_TRUE(isAvailable(ground));
    // Ten is the lowest level that opens this item, so at 9 the lock has to be lifted with
    // crystals.
    childData->level = 9;
    EXPECT_FALSE(isAvailable(ground));

    EXPECT_TRUE(liftLock(ground));
    EXPECT_TRUE(isAvailable(ground));
    // Lifting the lock takes all three crystals but does not buy the item.
    EXPECT_FALSE(ownedFlag(ground));
    EXPECT_EQ(childData->crystals, 0);
}

TEST(Purchases, TheHoodyAndTheOverallsComeTogether) {
    // Just enough for the lock and the set, so being charged twice for either would show. The lock
    // is lifted through the outerwear and the purchase made through the pants.
    Game game({.crystals = 6 + 27});
    EXPECT_TRUE(liftLock(*findWardrobeItem(Outerwear, 6)));
    EXPECT_TRUE(isAvailable(*findWardrobeItem(Pants, 5)));
    EXPECT_TRUE(buy(*findWardrobeItem(Pants, 5)));
    EXPECT_TRUE(ownsGarment(Garment::Hoody));
    EXPECT_EQ(childData->crystals, 0);
}

TEST(Purchases, AColourIsPaidOnceAndTheBundleHasOneFree) {
    Game game({.crystals = 100});
    EXPECT_TRUE(buyColor(Garment::Dress, 2));
    EXPECT_FALSE(buyColor(Garment::Dress, 2));
    // The first colour took 3 crystals and the refused repeat took none.
    EXPECT_EQ(childData->crystals, 97);
    EXPECT_TRUE(buyAllColors(Garment::Dress));
    EXPECT_FALSE(buyAllColors(Garment::Dress));
    // The bundle took 12. At 3 apiece, the five colours still missing would have cost 15.
    EXPECT_EQ(childData->crystals, 85);
    EXPECT_EQ(missingColorCount(Garment::Dress), 0);
    EXPECT_EQ(std::ranges::count(childData->colorOwned, true), 6);
}

TEST(GoingToTheBackground, PutsBackUnboughtClothesOfEachChild) {
    Game game({.children = 2});
    childData->currentScene = SceneCode::Wardrobe;
    // Marked as owned without payment, so this hair may stay on.
    ownedFlag(*findWardrobeItem(Hair, 5)) = true;
    const Outfit first = childData->appearance;
    Outfit second = childData->secondAppearance;
    rememberOutfits();

    // Either piece of the set takes the other slot back too, even when that holds something free.
    childData->appearance[SkinColor] = 7;
    childData->appearance[Pants] = kNoItem;
    putOn(childData->appearance, Garment::Hoody);
    // What should survive the restart is written to the expected outfit as well. The dress and the
    // overalls below are left out of it, because they must come off.
    childData->secondAppearance[Hair] = second[Hair] = 5;
    childData->secondAppearance[Eyes] = second[Eyes] = 1;
    putOn(childData->secondAppearance, Garment::Dress);
    putOn(childData->secondAppearance, Garment::Overalls);

    game.restart();
    EXPECT_EQ(childData->appearance.values, first.values);
    EXPECT_EQ(childData->secondAppearance.values, second.values);
}

TEST(GoingToTheBackground, PutsBackUnboughtFurnishingsOfTheEditedRoomOnly) {
    Game game;
    childData->currentScene = SceneCode::KitchenInterior;
    ownedFlag(*findFurnishing(InteriorSlot::KitchenWall, 3)) = true;
    InteriorChoices expected = childData->interior;
    // Has to come before the changes, as this is the state to go back to.
    rememberFurnishings(Room::Kitchen);

    // The table is unbought and goes back. The wall stays because it is owned, and the toy because
    // the garden is not the room being edited.
    childData->interior[InteriorSlot::KitchenTable] = 2;
    for (InteriorSlot kept : {InteriorSlot::KitchenWall, InteriorSlot::GardenToy})
        childData->interior[kept] = expected[kept] = 3;

    game.restart();
    EXPECT_EQ(childData->interior.values, expected.values);
}

TEST(GoingToTheBackground, SendsBothChildrenBackFromAnUnboughtColour) {
    Game game({.children = 2, .crystals = 6});
    childData->inColoring = true;
    // Six crystals pay for exactly these two colours.
    ASSERT_TRUE(buyColor(Garment::TShirt, 1) && buyColor(Garment::Shorts, 2));
    childData->clothesColor[Garment::TShirt] = 1;
    childData->secondClothesColor[Garment::TShirt] = 3;
    childData->clothesColor[Garment::Shorts] = 2;

    game.restart();
    // The first child wore a bought colour, yet it goes back to 0 along with the second child's
    // unbought one. The shorts, whose colour was bought, keep theirs.
    EXPECT_EQ(childData->clothesColor[Garment::TShirt], 0);
    EXPECT_EQ(childData->secondClothesColor[Garment::TShirt], 0);
    EXPECT_EQ(childData->clothesColor[Garment::Shorts], 2);
}

}  // namespace
}  // namespace mivu
