/*
 * Follows the way from the colour panel to the wardrobe and back, for a garment that must be
 * bought before its colours. The first test buys the garment there, returns to its page in the
 * shop and leaves for the room the visit began in. The second leaves without buying and checks
 * that the clothes tried on do not stay on the child.
 */
#include "colourshop/shop_visit.h"
#include "home/rooms/kitchen.h"
#include "wardrobe/dressing.h"
#include "wardrobe/wardrobe.h"

namespace mivu {
namespace {

using enum Garment;

// The garment must be unowned, since only then does the panel offer goto.png. A failed ASSERT ends
// this helper, not the test that called it.
void goToWardrobe(ShopVisit& shop, Garment garment) {
    shop.openPanel(garment);
    shop.tap("pink.png");
    shop.tap("goto.png");
    ASSERT_TRUE(shop.screen<Wardrobe>());
}

void tryOn(ShopVisit& shop, Child child, Garment garment) {
    const Outfit& outfit = childData->child(child).appearance;
    // Taps on the tab go through its clothes until the garment is on. The limit of ten keeps a
    // missing garment from looping for ever; the check below then fails.
    for (int taps = 0; taps < 10 && !wears(outfit, garment); ++taps)
        shop.tap(tabPicture(garmentInfo(garment).slot));
    ASSERT_TRUE(wears(outfit, garment));
}

TEST(WardrobeTrip, EndsOnTheGarmentsPageAndThenInTheRoom) {
    ShopVisit shop({.children = 2, .gold = 1999, .crystals = 3}, Room::Kitchen);
    shop.switchToSecondChild();
    goToWardrobe(shop, PajamaShirt1);
    EXPECT_EQ(childData->secondClothesColor[PajamaShirt1], 0);

    shop.tap("SecondChild.png");
    tryOn(shop, Child::Second, PajamaShirt1);
    shop.tap("g1999.png");
    shop.tap("Back_Button.png");
    EXPECT_TRUE(shop.showsPage(2));
    // The shop comes back with the first child, though it was left with the second.
    EXPECT_TRUE(shop.shows("firstchildunlocked.png"));

    shop.openPanel(PajamaShirt1);
    shop.tap("pink.png");
    // The shirt is owned now, so pink is for sale where goto.png stood before.
    EXPECT_THAT(shop.offers(), testing::ElementsAre("buy", "buyall5"));
    shop.stayAway();  // the shop is still known to be open
    EXPECT_EQ(childData->clothesColor[PajamaShirt1], 0);
    shop.tap("ok.png");

    goToWardrobe(shop, WitchHat);
    shop.tap("Back_Button.png");
    // WitchHat is item 33, on page (33 + 5) / 6 = 6.
    EXPECT_TRUE(shop.showsPage(6));
    shop.tap("Back_Button.png");
    EXPECT_TRUE(shop.screen<Kitchen>());
}

TEST(WardrobeTrip, ATryOnEndsInWhatWasWornByBackAndByTheBackground) {
    for (const Child child : {Child::First, Child::Second}) {
        for (const bool leavesByBack : {true, false}) {
            SCOPED_TRACE(testing::Message() << "child " << int(child) << ", by Back " << leavesByBack);
            ShopVisit shop({.children = 2});
            putOn(childData->child(child).appearance, Dress);
            // Copied before the trip, because the try-on changes the live outfit.
            const Outfit worn = childData->child(child).appearance;
            goToWardrobe(shop, PajamaShirt1);
            shop.tap(child == Child::First ? "FirstChild.png" : "SecondChild.png");
            tryOn(shop, child, PajamaShirt1);

            if (leavesByBack) shop.tap("Back_Button.png");
            // Without Back the game restarts out of the wardrobe with the shirt still tried on,
            // which must not come back either.
            shop.restart();
            EXPECT_EQ(childData->child(child).appearance[AppearanceSlot::Outerwear],
                      worn[AppearanceSlot::Outerwear]);
        }
    }
}

}  // namespace
}  // namespace mivu
