/*
 * Buys every colour of every garment through the shop's own buttons, once for each child, and
 * checks the price, the saved keys and the picture worn in the garden. The expected key numbers
 * stand in kItems, apart from the game's tables, so a changed number shows up as a failure. For
 * each garment the saved ownership is first reset to that garment alone; then each colour goes
 * through the panel, the buy button, OK and a trip to the garden. Crystals and owned colours add
 * up over the whole run, so the order of the steps matters.
 */
#include "colourshop/shop_visit.h"
#include "home/rooms/garden.h"
#include "state/saved_format.h"

namespace mivu {
namespace {

using enum Garment;

// The numbers of the saved keys, which players' saves rely on.
struct Item {
    Garment garment;
    // Variants run from 1 to this number; variant 0 is the base art, which is not sold.
    int colours;
    // Later colours follow without gaps: Dress starts at 145, so its variant 3 is saved under
    // IO147.
    int firstColourKey;        // "IO"
    // First child, then second: the T-shirt's choices are CA73 and CA76. The saved value is the
    // variant.
    PerChild<int> choiceKeys;  // "CA"
    int garmentKey;            // "IO"; 0 for a garment that everybody has
};

// In the order of the shop's pages.
constexpr Item kItems[] = {
    {TShirt, 6, 139, {{73, 76}}, 0},
    {Dress, 6, 145, {{74, 77}}, 0},
    {Shorts, 6, 188, {{75, 78}}, 0},
    {Bra, 5, 298, {{81, 84}}, 0},
    {Panties1, 5, 288, {{79, 82}}, 0},
    {Panties2, 5, 293, {{80, 83}}, 0},
    {PajamaShirt1, 5, 172, {{27, 52}}, 24},
    {PajamaPants1, 5, 214, {{34, 59}}, 31},
    {PajamaShoes1, 5, 272, {{45, 70}}, 46},
    {PajamaShirt2, 5, 177, {{28, 53}}, 25},
    {PajamaPants2, 5, 219, {{35, 60}}, 32},
    {PajamaShoes2, 5, 277, {{46, 71}}, 47},
    {SchoolShirt, 6, 161, {{25, 50}}, 22},
    {SchoolSkirt, 5, 204, {{32, 57}}, 29},
    {SchoolShoes, 6, 266, {{44, 69}}, 45},
    {NekoEars, 2, 320, {{91, 92}}, 35},
    {DogEars, 4, 312, {{87, 88}}, 310},
    {DeerEars, 4, 316, {{89, 90}}, 311},
    {ModernShirt1, 5, 151, {{23, 48}}, 20},
    {ModernShorts1, 5, 194, {{30, 55}}, 27},
    {ModernShoes1, 5, 256, {{42, 67}}, 43},
    {ModernShirt2, 5, 156, {{24, 49}}, 21},
    {ModernShorts2, 5, 199, {{31, 56}}, 28},
    {ModernShoes2, 5, 261, {{43, 68}}, 44},
    {Headphones_1, 5, 224, {{36, 61}}, 33},
    {ModernBracelets1, 5, 234, {{38, 63}}, 39},
    {Hoody, 5, 167, {{26, 51}}, 23},
    {Headphones_2, 5, 229, {{37, 62}}, 34},
    {ModernBracelets2, 5, 239, {{39, 64}}, 40},
    {Overalls, 5, 209, {{33, 58}}, 30},
    {NekoHoody, 6, 182, {{29, 54}}, 26},
    {Wings1, 6, 244, {{40, 65}}, 41},
    {WitchHat, 7, 303, {{85, 86}}, 38},
    {NekoShoes, 6, 282, {{47, 72}}, 48},
    {Wings2, 6, 250, {{41, 66}}, 42},
};

std::string key(const char* prefix, int number) {
    return prefix + std::to_string(number);
}

// With only this garment's flag set, so that a shop that tests another's would lead to the wardrobe.
void ownOnly(ShopVisit& shop, const Item& item) {
    // The cleared flags are saved before the one flag is written to the settings; in the other
    // order the save could wipe it out again. Loading then brings that flag into childData. The
    // value written is the key's own factor, which stands for an owned garment.
    childData->wardrobeOwned = {};
    childData->SaveAllData();
    if (item.garmentKey != 0) {
        const std::string flag = key("IO", item.garmentKey);
        engine::settings().setInt(flag, keyFactor(flag));
        childData->LoadSaveData();
    }
    shop.step();
}

// Puts the garment on the child, and looks for that colour of it in the garden.
bool isSeenWearing(ShopVisit& shop, Child child, Garment garment, int variant) {
    Outfit& outfit = childData->child(child).appearance;
    // A copy, because outfit refers to the live state. It is put back below, so that garments do
    // not pile up on the child from one check to the next.
    const Outfit before = outfit;
    putOn(outfit, garment);
    shop.open<Garden>();
    shop.step();
    const std::string word = artWord(garment, variant);
    // Layered art carries the word at the start, followed by an underscore; single pictures such
    // as Child/Clothes/RedNekoEars.png end with it. The underscore and the slash keep a longer
    // name that merely contains the word from matching.
    const bool seen = std::ranges::any_of(shop.all<engine::Sprite>(), [&](const auto& sprite) {
        return sprite->picture().starts_with(word + "_") || sprite->picture().ends_with("/" + word + ".png");
    });
    outfit = before;
    return seen;
}

class EveryColour : public testing::TestWithParam<Child> {};

TEST_P(EveryColour, IsBoughtForThreeCrystalsSavedUnderItsKeyAndWorn) {
    const Child buyer = GetParam();
    const Child other = buyer == Child::First ? Child::Second : Child::First;
    // Exactly enough for the 181 colours in kItems at three crystals each, so the purse must end
    // at 0.
    ShopVisit shop({.children = 2, .crystals = 181 * 3});
    int bought = 0;
    int number = 0;
    for (const Item& item : kItems) {
        // The row's position is also the shop item number, so rows must keep the shop's order.
        // PajamaShirt1 is the seventh: turnTo(7) goes to page (7 + 5) / 6 = 2 and takes its first
        // card.
        ++number;
        ownOnly(shop, item);
        for (int variant = 1; variant <= item.colours; ++variant) {
            SCOPED_TRACE(artWord(item.garment, variant));
            // Opened anew for each colour, since the check at the end of the previous round left
            // for the garden.
            shop.open<Coloring>();
            if (buyer == Child::Second) shop.switchToSecondChild();
            shop.tap(*shop.turnTo(number));
            shop.tap(artWord(garmentInfo(item.garment).colors[variant - 1]) + ".png");
            const std::string ownedKey = key("IO", item.firstColourKey + variant - 1);
            // Still 0 before buying; a key shared with an earlier colour would already hold 1.
            ASSERT_EQ(shop.saved(ownedKey), 0);

            shop.tap("buy.png");
            // The first purchase leaves 180 * 3 = 540. The macro evaluates its arguments once, so
            // the counter goes up by one for each colour.
            ASSERT_EQ(shop.saved("MS2"), (181 - ++bought) * 3);
            ASSERT_EQ(shop.saved(ownedKey), 1);

            shop.tap("ok.png");
            ASSERT_EQ(shop.saved(key("CA", item.choiceKeys[buyer])), variant);
            ASSERT_EQ(shop.saved(key("CA", item.choiceKeys[other])), 0);
            ASSERT_TRUE(isSeenWearing(shop, buyer, item.garment, variant));
        }
    }
    EXPECT_EQ(childData->crystals, 0);
    // A colour that kItems left out would leave its flag unset here.
    EXPECT_THAT(childData->colorOwned, testing::Each(true));
}

INSTANTIATE_TEST_SUITE_P(ColourShop, EveryColour, testing::Values(Child::First, Child::Second),
                         [](const auto& child) { return child.param == Child::First ? "First" : "Second"; });

}  // namespace
}  // namespace mivu
