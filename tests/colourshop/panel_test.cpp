/*
 * Plays the panel that opens on a garment's card: swatches are tried on, the stage shows the
 * result, and the offers depend on what is owned. An unowned garment leads to the wardrobe, an
 * owned one sells the chosen colour or all missing ones together. A try-on lives in the panel
 * until it is bought; OK or a stay in the background drops an unbought one. The tests read the
 * panel through preview(), marks() and offers(), and the result from childData or the saved keys.
 */
#include "colourshop/shop_visit.h"
#include "state/purchases.h"

namespace mivu {
namespace {

using engine::Vec2;
using enum Garment;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(ColourPanel, CentresItsRowOfSwatches) {
    struct Case {
        Garment garment;
        const char* lastSwatch;
        Vec2 place;
    };
    // The places fit swatches 88 apart around x = 292. Six of them end at 292 + 2.5 * 88 = 512,
    // five at 468, two at 336. The witch hat's seventh colour is alone in a second row and so
    // stands at 292 itself.
    const Case cases[] = {{TShirt, "green.png", {512, 218}},    {Bra, "green.png", {468, 218}},
                          {NekoEars, "orange.png", {336, 218}}, {DogEars, "grey.png", {424, 218}},
                          {WitchHat, "green.png", {512, 218}},  {WitchHat, "purple.png", {292, 130}}};
    ShopVisit shop;
    for (const auto& [garment, swatch, place] : cases) {
        SCOPED_TRACE(garmentInfo(garment).name);
        shop.openPanel(garment);
        shop.tap(swatch);
        EXPECT_EQ(shop.get(swatch)->position, place);
        EXPECT_TRUE(shop.marks(swatch));
        // The panel has to close first, because it keeps the next openPanel() from turning the
        // pages.
        shop.tap("ok.png");
    }
}

TEST(ColourPanel, ShutsOutThePageUntilOk) {
    ShopVisit shop({.children = 2});
    shop.openPanel(TShirt);
    // Opening the panel may have clicked; from here on any sound means that a covered control
    // reacted.
    shop.audio.effects.clear();
    for (const char* control : {"Back_Button.png", "firstchildunlocked.png"}) shop.tap(control);
    // A card and the arrows, under the panel.
    for (const Vec2 point : {Vec2{585, 727}, {199, 195}, {569, 195}}) shop.tap(point);
    EXPECT_THAT(shop.audio.effects, IsEmpty());
    EXPECT_EQ(shop.preview(), "TShirt_Base.png");

    shop.tap("ok.png");
    EXPECT_THAT(shop.offers(), IsEmpty());
    shop.switchToSecondChild();
    EXPECT_TRUE(shop.shows("secondchildunlocked.png"));
}

TEST(ColourPanel, OffersOnlyWhatIsNotOwnedAndSavesNoTryOn) {
    ShopVisit shop({.crystals = 3});
    // Spends the three crystals on pink, variant 2, although the hoody itself is not owned.
    ASSERT_TRUE(buyColor(Hoody, 2));
    shop.openPanel(Hoody);
    // Counted from here, so that the purchase above is left out and only the try-ons could add a
    // commit.
    shop.memory.commits = 0;
    EXPECT_THAT(shop.offers(), IsEmpty());
    shop.tap("red.png");
    shop.tap("blue.png");
    EXPECT_EQ(shop.preview(), "Hoody3_Base.png");
    // Blue is not owned, and neither is the hoody, so the panel leads to the wardrobe instead of
    // selling the colour.
    EXPECT_THAT(shop.offers(), ElementsAre("goto"));
    shop.tap("pink.png");
    // Pink needs no offer: its colour is owned, even without the garment.
    EXPECT_THAT(shop.offers(), IsEmpty());
    shop.tap("red.png");
    shop.tap("original.png");
    EXPECT_EQ(shop.preview(), "Hoody_Base.png");
    EXPECT_THAT(shop.offers(), IsEmpty());
    EXPECT_EQ(childData->clothesColor[Hoody], 0);
    EXPECT_EQ(shop.memory.commits, 0);
}

TEST(ColourPanel, CountsTheBundleDownWithEachColourBought) {
    ShopVisit shop({.crystals = 14});
    shop.openPanel(Dress);
    // The 14 crystals shrink to 11, 8, 5 and 2. The bundle counts the missing colours, from five
    // to three, and is no longer offered once two are left.
    const std::pair<const char*, std::vector<std::string>> purchases[] = {
        {"red.png", {"buyall5"}}, {"pink.png", {"buyall4"}}, {"blue.png", {"buyall3"}}, {"green.png", {}}};
    for (const auto& [swatch, offersLeft] : purchases) {
        shop.tap(swatch);
        shop.tap("buy.png");
        EXPECT_EQ(shop.offers(), offersLeft) << swatch;
        EXPECT_TRUE(shop.marks(swatch));
    }
    // Two crystals are left: nothing happens, and nothing is said.
    shop.tap("yellow.png");
    shop.tap("buy.png");
    EXPECT_THAT(shop.offers(), ElementsAre("buy"));
    EXPECT_THAT(shop.texts(), ElementsAre("500", "2"));
}

TEST(ColourPanel, SellsAllMissingColoursWithOneFree) {
    // One colour is free, so the price is (missing - 1) * 3: seven cost 18, three cost 6.
    for (const auto& [missing, price] : {std::pair{7, 18}, {6, 15}, {5, 12}, {4, 9}, {3, 6}}) {
        SCOPED_TRACE(missing);
        // One crystal short at first, so the first tap on the bundle must change nothing.
        ShopVisit shop({.crystals = price - 1});
        childData->wardrobeOwned.fill(true);
        // Owns the variants above the missing ones: with three missing, 4 to 7 are set. Yellow,
        // variant 2, is thus unbought in every case.
        for (int variant = missing + 1; variant <= 7; ++variant)
            childData->colorOwned[*colorFlag(WitchHat, variant)] = true;
        shop.openPanel(WitchHat);
        shop.tap("yellow.png");
        const std::string bundle = "buyall" + std::to_string(missing) + ".png";
        shop.tap(bundle);
        EXPECT_EQ(missingColorCount(WitchHat), missing);

        childData->crystals = price + 1;
        shop.tap(bundle);
        EXPECT_THAT(shop.offers(), IsEmpty());
        // The restart drops what was only in memory, so the purchase must have been saved without
        // a tap on OK.
        shop.killAndRestart();
        EXPECT_EQ(childData->crystals, 1);
        EXPECT_EQ(missingColorCount(WitchHat), 0);
        EXPECT_EQ(childData->clothesColor[WitchHat], 2);
    }
}

TEST(ColourPanel, OkOnAnUnboughtColourSendsBothChildrenBackToTheBase) {
    ShopVisit shop({.children = 2, .crystals = 3});
    shop.openPanel(TShirt);
    shop.tap("pink.png");
    shop.tap("buy.png");
    shop.tap("ok.png");
    EXPECT_TRUE(shop.shows("TShirt3_Base.png"));

    shop.switchToSecondChild();
    shop.openPanel(TShirt);
    shop.tap("blue.png");
    shop.tap("ok.png");
    EXPECT_TRUE(shop.shows("TShirt_Base.png"));
    // Both choices fall to 0, the first child's too, although its pink had been bought.
    EXPECT_EQ(shop.saved("CA73"), 0);
    EXPECT_EQ(shop.saved("CA76"), 0);
}

TEST(ColourPanel, FollowsTheStateAfterTheBackground) {
    ShopVisit shop({.crystals = 3});
    shop.openPanel(TShirt);
    shop.tap("red.png");
    shop.stayAway();
    // The unbought red is gone after the background, and the original is marked again.
    EXPECT_EQ(shop.preview(), "TShirt_Base.png");
    EXPECT_TRUE(shop.marks("original.png"));
    EXPECT_THAT(shop.offers(), ElementsAre("buyall6"));

    shop.tap("red.png");
    shop.tap("buy.png");
    shop.stayAway();
    // Once bought, the same red, variant 5, outlasts it.
    EXPECT_EQ(shop.preview(), "TShirt5_Base.png");
    EXPECT_TRUE(shop.marks("red.png"));
}

}  // namespace
}  // namespace mivu
