/*
 * Plays the shop side of the wardrobe and the interior screen: try something on, read its price
 * tag, lift its level lock, buy it, restart and look at the save. unlockAndBuy carries one item
 * through all of that and calls payFor for each payment, while stepTo first brings the item on
 * show. The helpers work on the global childData and on the game's saved memory, so each test
 * makes a fresh Game before it touches either. The later tests cover try-ons that are put back,
 * level rewards and the pop-up for too little money.
 */
#include <gmock/gmock.h>

#include "harness/game.h"
#include "harness/price_tag.h"
#include "state/purchases.h"

namespace mivu {
namespace {

using harness::Game;
using harness::priceTag;
using harness::tapPriceTag;

using Keys = std::set<std::string>;

constexpr const char* kPopup = "NotEnoughMoneyBack.png";
// Held in the currency that the price does not ask for. It is plenty, so a purchase that drew on
// the wrong balance would go through and show.
constexpr int kOtherCurrency = 20'000;

// Gathers the purchase keys whose saved value is not zero. Comparing the whole set finds a flag
// too many as well as one missing.
Keys savedPurchaseFlags(const Game& game) {
    Keys keys;
    for (const auto& [key, value] : game.memory.values) {
        if ((key.starts_with("IO") || key.starts_with("IU")) && game.saved(key) != 0) keys.insert(key);
    }
    return keys;
}

// `shown` has to refer to the live choice in childData, because the loop watches it change with
// the taps. A copy would stay as it was and use up all 14 taps.
void stepTo(Game& game, const std::string& button, const int& shown, int wanted) {
    constexpr int kLongestOrder = 14;
    game.tap(button);
    for (int taps = 0; shown != wanted && taps < kLongestOrder; ++taps) game.tap("Right_Button.png");
    ASSERT_EQ(shown, wanted);
}

// Taps the tag once with a coin too few, and once with exactly the price.
void payFor(Game& game, Price price) {
    const bool gold = price.currency == Currency::Gold;
    // A reference, so that setting it changes the player's real balance and reading it later shows
    // what the purchase took.
    int& balance = gold ? childData->money : childData->crystals;
    (gold ? childData->crystals : childData->money) = kOtherCurrency;
    const std::string tag = priceTag(game);
    const int commits = game.memory.commits;

    // One coin short: the balance, the tag and the number of commits must all stay as they were.
    // The pop-up is then closed, so that the check after the second tap sees only what that tap
    // opens.
    balance = price.amount - 1;
    tapPriceTag(game);
    EXPECT_EQ(balance, price.amount - 1);
    EXPECT_EQ(priceTag(game), tag);
    EXPECT_EQ(game.memory.commits, commits);
    game.tap("NotEnoughMoneyOK.png");

    balance = price.amount;
    tapPriceTag(game);
    EXPECT_FALSE(game.shows(kPopup));
    // Exactly one commit for the whole purchase. The two balances below are read from the save,
    // not from childData, so they show that this commit held the payment.
    EXPECT_EQ(game.memory.commits, commits + 1);
    EXPECT_EQ(game.saved("MS1"), gold ? 0 : kOtherCurrency);
    EXPECT_EQ(game.saved("MS2"), gold ? kOtherCurrency : 0);
}

// From the item's first tag, at level 1, to the start after a kill. `pieces` are those that it brings.
template <typename Item>
void unlockAndBuy(Game& game, const Item& item, const std::vector<const Item*>& pieces) {
    // Grows along with the purchase: the unlock keys come first and the ownership keys are added
    // after the restart, so the final comparison expects both kinds.
    Keys flags;
    if (item.lockLevel != kNoLock) {
        ASSERT_THAT(priceTag(game),
                    testing::MatchesRegex("lvl" + std::to_string(item.lockLevel) + "(_2in1)?"));
        // Lifting a lock costs crystals by level, in whole numbers: level 5 costs 5 / 5 + 1 = 2,
        // level 10 costs 3.
        payFor(game, inCrystals(item.lockLevel / 5 + 1));
        for (const Item* piece : pieces) flags.insert(piece->unlockedKey);
        EXPECT_EQ(savedPurchaseFlags(game), flags);
    }

    const std::string tag = priceTag(game);
    ASSERT_THAT(tag, testing::MatchesRegex("[gc][0-9]+(_2in1)?"));
    // std::stoi stops at the first character that is not a digit, so "g1499_2in1" gives 1499 gold.
    // The pattern above makes sure that there are digits to read.
    const Price shown{std::stoi(tag.substr(1)), tag[0] == 'g' ? Currency::Gold : Currency::Crystals};
    EXPECT_EQ(shown, item.price);
    payFor(game, shown);
    EXPECT_EQ(priceTag(game), "");

    game.killAndRestart();
    EXPECT_TRUE(ownedFlag(item));
    // Writes back what was loaded after the restart, so the comparison below covers loading and
    // saving together.
    childData->SaveOwnageData();
    game.step();
    for (const Item* piece : pieces) flags.insert(piece->ownedKey);
    EXPECT_EQ(savedPurchaseFlags(game), flags);
}

TEST(TryOn, EveryWardrobeItemCostsEitherChildWhatItsTagShows) {
    for (const auto& [child, card] :
         {std::pair{Child::First, "FirstChild.png"}, {Child::Second, "SecondChild.png"}}) {
        for (const WardrobeItem& item : wardrobeItems()) {
            if (item.isRetired()) continue;
            SCOPED_TRACE(testing::Message() << card << ' ' << item.ownedKey);
            Game game({.children = 2});
            const Outfit& worn = childData->child(child).appearance;
            const Outfit& sibling =
                child == Child::First ? childData->secondAppearance : childData->appearance;
            // A copy, while `sibling` refers to the live outfit. Without it the last check would
            // compare the outfit with itself.
            const Outfit siblingBefore = sibling;
            game.open(Screen::Wardrobe);
            game.tap(card);
            stepTo(game, tabPicture(item.slot), worn[item.slot], item.code);

            std::vector pieces{&item};
            // A set is sold under one tag, so a single payment must unlock, and later own, both
            // pieces.
            if (const WardrobeItem* other = otherPieceOfSet(item)) pieces.push_back(other);
            unlockAndBuy(game, item, pieces);
            EXPECT_EQ(worn[item.slot], item.code);
            EXPECT_EQ(sibling.values, siblingBefore.values);
        }
    }
}

TEST(TryOn, EveryFurnishingCostsWhatItsTagShows) {
    for (const Furnishing& item : furnishings()) {
        SCOPED_TRACE(item.ownedKey);
        Game game;
        // A copy of the starting choices with only the bought slot changed, so a purchase that
        // disturbs another slot fails too.
        InteriorChoices expected = childData->interior;
        expected[item.slot] = item.variant;
        game.open(Screen::Interior, slotInfo(item.slot).room);
        stepTo(game, buttonPicture(item.slot), childData->interior[item.slot], item.variant);
        unlockAndBuy(game, item, {&item});
        EXPECT_EQ(childData->interior.values, expected.values);
    }
}

// Each screen, and a button whose first press shows something that costs gold from level 5 on.
constexpr std::pair<Screen, const char*> kShops[] = {
    {Screen::Wardrobe, "HeadAccessory_Button.png"},
    {Screen::Interior, "GardenMat_Button.png"},
};

TEST(TryOn, TheTagGoesWithATryOnThatTheBackgroundPutBack) {
    for (const auto& [screen, button] : kShops) {
        Game game({.gold = 5000, .level = 5});
        game.open(screen);
        game.tap(button);
        const std::string tag = priceTag(game);
        // Remembered now, because the tag's picture can no longer be looked up once the try-on has
        // been put back. The tap on the bare spot must not buy anything.
        const engine::Vec2 place = game.get(tag + ".png")->worldBox().centre();

        game.stayAway();
        game.tap(place);
        EXPECT_EQ(priceTag(game), "");
        EXPECT_EQ(childData->money, 5000);
        game.tap("Right_Button.png");
        EXPECT_EQ(priceTag(game), tag);
    }
}

TEST(TryOn, SavingTheBalanceDoesNotLetALevelPayTwice) {
    Game game;
    childData->experience = 300;
    childData->SaveAllData();  // as the wash that earned it does
    game.open(Screen::Bathroom);
    // The level reached with 300 experience pays 50 gold on top of 500. Were the balance saved
    // without the level, the visit after the restart would pay again and end at 600.
    ASSERT_EQ(childData->money, 550);
    game.open(Screen::Wardrobe);
    game.tap("Back_Button.png");

    game.killAndRestart();
    game.open(Screen::Bathroom);
    EXPECT_EQ(childData->level, 2);
    EXPECT_EQ(childData->money, 550);
}

TEST(TryOn, ThePopUpOpensOnceAndBlocksNothing) {
    for (const auto& [screen, button] : kShops) {
        Game game({.level = 5});
        game.open(screen);
        game.tap(button);
        tapPriceTag(game);
        tapPriceTag(game);
        EXPECT_EQ(game.findAll(kPopup).size(), 1U);

        // The pop-up is still open here, and the tag under it must sell all the same. From 5000
        // gold the purchases leave 1001 and 3501, for prices of 3999 and 1499.
        childData->money = 5000;
        tapPriceTag(game);
        EXPECT_EQ(priceTag(game), "");
        EXPECT_TRUE(game.showsText(screen == Screen::Wardrobe ? "1001" : "3501"));
        game.tap("NotEnoughMoneyOK.png");
        EXPECT_FALSE(game.shows(kPopup));
        EXPECT_EQ(game.audio.count("Audio/Click.mp3"), 4);
    }
}

}  // namespace
}  // namespace mivu
