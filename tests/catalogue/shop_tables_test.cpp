/*
 * Checks the catalogue tables that turn saved codes and shop item numbers into pictures, colour
 * flags and wardrobe or furniture entries. The tables are walked from both ends: from an item to
 * its place in a shop's order, and from a code back to the same item. The last test sends codes
 * that fit no table through the lookups and expects empty answers. No game is started here; the
 * lookups are called directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

#include "catalogue/child_codes.h"
#include "catalogue/clothes.h"
#include "catalogue/furnishings.h"
#include "catalogue/garments.h"

namespace mivu {
namespace {

TEST(Garments, NameTheirVariantsArt) {
    EXPECT_EQ(artFile(Garment::TShirt, 0), "Child/Clothes/TShirt.plist");
    EXPECT_EQ(artFile(Garment::TShirt, 6), "Child/Clothes/TShirt6.plist");
    EXPECT_EQ(artFile(Garment::ModernShirt1, 3), "Child/Clothes/ModernShirt1-3.plist");
    EXPECT_EQ(artFile(Garment::Wings1, 6), "Child/Clothes/Wings1-6.png");
    EXPECT_EQ(artFile(Garment::NekoEars, 0), "Child/Clothes/WhiteNekoEars.png");
    EXPECT_EQ(artFile(Garment::NekoEars, 2), "Child/Clothes/RedNekoEars.png");
    EXPECT_EQ(artFile(Garment::Hoody, 6), "");
}

TEST(Garments, EachHasAPlaceInTheColourShopAndEachColourAFlag) {
    std::set<std::optional<Garment>> inShop;
    // An item number that led to no garment would put an empty optional in the set, and the
    // comparison with kGarments would fail.
    for (int item = 1; item <= 35; ++item) inShop.insert(findGarmentByShopItem(item));
    EXPECT_EQ(inShop, std::set<std::optional<Garment>>(kGarments.begin(), kGarments.end()));

    EXPECT_EQ(colorFlag(Garment::TShirt, 0), std::nullopt);
    // Flags count from 0 across all garments while variants count from 1; variant 0 is the base
    // art and has no flag. Bra's fifth colour has 180, the last of 181.
    EXPECT_EQ(colorFlag(Garment::TShirt, 1), 0);
    EXPECT_EQ(colorFlag(Garment::WitchHat, 1), 97);
    EXPECT_EQ(colorFlag(Garment::Bra, 5), 180);
}

TEST(Shops, OfferEverythingThatHasAPrice) {
    for (const WardrobeItem& item : wardrobeItems()) {
        EXPECT_EQ(std::ranges::count(slotInfo(item.slot).order, item.code), item.isRetired() ? 0 : 1)
            << item.ownedKey;
        // Addresses are compared, so the lookup has to return the catalogue's own entry and not an
        // equal copy. A retired item is neither listed nor found.
        EXPECT_EQ(findWardrobeItem(item.slot, item.code), item.isRetired() ? nullptr : &item)
            << item.ownedKey;
    }
    for (const Furnishing& item : furnishings()) {
        EXPECT_EQ(std::ranges::count(slotInfo(item.slot).order, item.variant), 1) << item.ownedKey;
        EXPECT_EQ(findFurnishing(item.slot, item.variant), &item) << item.ownedKey;
    }
}

TEST(Shops, TheTwoPieceSetHasPicturesOfItsOwn) {
    const WardrobeItem& hoody = *findWardrobeItem(AppearanceSlot::Outerwear, 6);
    const WardrobeItem& overalls = *findWardrobeItem(AppearanceSlot::Pants, 5);
    EXPECT_EQ(pricePicture(hoody), "UI/ShopUI/c27_2in1.png");
    EXPECT_EQ(pricePicture(overalls), "UI/ShopUI/c27_2in1.png");
    EXPECT_EQ(lockPicture(hoody), "UI/ShopUI/lvl25_2in1.png");
    // Only the hoody's lock shows the set; the price picture is shared by both pieces.
    EXPECT_EQ(lockPicture(overalls), "UI/ShopUI/lvl25.png");
    EXPECT_EQ(pricePicture(*findWardrobeItem(AppearanceSlot::Hair, 4)), "UI/ShopUI/g749.png");
}

TEST(Catalogues, KnowNothingOfCodesFromADamagedSave) {
    // 15 lies past the end of every table asked below, and the two extremes go through the same
    // lookups.
    for (int code : {INT_MIN, -1, 15, INT_MAX}) {
        SCOPED_TRACE(code);
        for (AppearanceSlot slot : kAppearanceSlots) {
            EXPECT_FALSE(findWardrobeItem(slot, code));
            EXPECT_FALSE(findGarment(slot, code));
        }
        for (InteriorSlot slot : kInteriorSlots) EXPECT_FALSE(findFurnishing(slot, code));
        for (Garment garment : kGarments) {
            EXPECT_FALSE(colorFlag(garment, code));
            EXPECT_EQ(artWord(garment, code), "");
        }
        // The joined text is empty only if all three words are.
        EXPECT_EQ(skinWord(code) + hairColorWord(code) + eyeColorWord(code), "");
        EXPECT_EQ(artWord(ChildPose{code}) + artWord(EyeState{code}) + artWord(FaceExpression{code}), "");
    }
}

}  // namespace
}  // namespace mivu
