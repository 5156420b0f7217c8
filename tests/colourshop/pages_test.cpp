/*
 * Follows the shop's pages rather than its purchases: turning, the remembered page, the two
 * children's colours, damaged saves, the place of the thumbnails and the way out. State is set in
 * childData and the screen opened again, since it is then built from that state. What a page shows
 * is read back as picture names, except in the centring test, which compares painted pixels.
 */
#include "colourshop/shop_visit.h"
#include "home/rooms/bathroom.h"

namespace mivu {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// Gives the pictures lying on the cards, in card order. A card without a garment adds nothing, so
// the last page yields five names for its six cards. The cast relies on every child of a card
// being a sprite.
std::vector<std::string> thumbnails(const ShopVisit& shop) {
    std::vector<std::string> pictures;
    for (const auto& button : shop.findAll("clothicon.png")) {
        for (const auto& child : button->children())
            pictures.push_back(static_cast<const Sprite&>(*child).picture());
    }
    return pictures;
}

TEST(ColourShopPages, TurnBothWaysRoundAndLeaveNothingBehind) {
    ShopVisit shop;
    const size_t nodeCount = shop.nodes().size();
    // Page 1 is the first, so the left arrow wraps round to page 6; the right arrow later wraps
    // back to 1, where the node count can be compared with the one taken at the start.
    shop.tap("larrow.png");
    EXPECT_TRUE(shop.showsPage(6));
    EXPECT_THAT(thumbnails(shop),
                ElementsAre("NekoHoody_Base.png", "Child/Clothes/Wings1.png", "Child/Clothes/WitchHat.png",
                            "NekoShoes_Base.png", "Child/Clothes/Wings2.png"));

    shop.audio.effects.clear();
    // This is the empty sixth card of the last page: 35 garments leave place 36 free. It clicks,
    // but opens no panel.
    shop.tap(Vec2{585, 412});
    EXPECT_THAT(shop.audio.effects, ElementsAre("Audio/Click.mp3"));
    EXPECT_FALSE(shop.shows("place.png"));

    shop.tap("rarrow.png");
    EXPECT_TRUE(shop.showsPage(1));
    EXPECT_EQ(shop.nodes().size(), nodeCount);
}

TEST(ColourShopPages, OpenOnTheRememberedPageOrTheFirst) {
    ShopVisit shop;
    // Pages run from 1 to 6. The numbers just outside, 0 and 7, both give page 1.
    for (const auto& [remembered, shown] : {std::pair{4, 4}, {6, 6}, {0, 1}, {7, 1}}) {
        childData->coloringPage = remembered;
        shop.open<Coloring>();
        EXPECT_TRUE(shop.showsPage(shown)) << remembered;
    }
}

TEST(ColourShopPages, ShowEachChildsColoursOnceThereAreTwo) {
    ShopVisit shop;
    shop.tap("firstchildlocked.png");
    EXPECT_TRUE(shop.shows("firstchildlocked.png"));
    EXPECT_THAT(shop.audio.effects, IsEmpty());

    childData->secondChildCreated = true;
    childData->clothesColor[Garment::Dress] = 4;
    childData->secondClothesColor[Garment::Dress] = 2;
    shop.open<Coloring>();
    // Index 1 is the second card of page 1, the dress; variant 4 gives Dress4_Base.png.
    EXPECT_EQ(thumbnails(shop)[1], "Dress4_Base.png");
    shop.switchToSecondChild();
    EXPECT_EQ(thumbnails(shop)[1], "Dress2_Base.png");
    shop.tap("secondchildunlocked.png");
    EXPECT_EQ(thumbnails(shop)[1], "Dress4_Base.png");
}

TEST(ColourShopPages, ShowTheBaseArtForADamagedColour) {
    ShopVisit shop;
    // The T-shirt has colours 1 to 6, so 7 is the first number past them.
    for (const int damaged : {-1, 7, INT_MAX}) {
        childData->clothesColor[Garment::TShirt] = damaged;
        shop.open<Coloring>();
        EXPECT_EQ(thumbnails(shop)[0], "TShirt_Base.png");
        shop.openPanel(Garment::TShirt);
        shop.stayAway();
        EXPECT_EQ(shop.preview(), "TShirt_Base.png");
        EXPECT_TRUE(shop.marks("original.png"));
        // The damaged number does not count as a colour owned: all six are still for sale.
        EXPECT_THAT(shop.offers(), ElementsAre("buyall6"));
    }
}

// The box around the pixels in which two paintings of the design screen differ, inside `area`.
Rect changedPart(const std::vector<uint32_t>& before, const std::vector<uint32_t>& after, const Rect& area) {
    const int width = int(harness::kDesignScreen.width);
    const int height = int(harness::kDesignScreen.height);
    // The bounds start inside out, so the first differing pixel sets all four. If nothing differs
    // they stay that way, and the box has a negative size.
    int left = width, right = 0, bottom = height, top = 0;
    for (int y = int(area.bottom()); y < int(area.top()); ++y) {
        for (int x = int(area.left()); x < int(area.right()); ++x) {
            // Paintings are stored from the top row down, while y grows upwards: y = 0 is the last
            // row.
            const size_t pixel = size_t(height - 1 - y) * width + x;
            if (before[pixel] == after[pixel]) continue;
            // Right and top are exclusive, hence the + 1: one changed pixel at (10, 20) gives a
            // box of 1 by 1 there.
            left = std::min(left, x), right = std::max(right, x + 1);
            bottom = std::min(bottom, y), top = std::max(top, y + 1);
        }
    }
    return {{left, bottom}, {right - left, top - bottom}};
}

// Fails when a garment has been redrawn and its row in garment_picture.cpp no longer fits it.
TEST(ColourShopPages, ThumbnailsAreCentredAndInsideTheirCards) {
    ShopVisit shop;
    for (int page = 1; page <= kColoringPageCount; ++page, shop.tap("rarrow.png")) {
        const std::vector<uint32_t> filled = shop.graphics.paint();
        auto cards = shop.findAll("clothicon.png");
        // Empty cards go, so that cards and names share their indices.
        std::erase_if(cards, [](const auto& card) { return card->children().empty(); });
        // Read before the cards are emptied, since the names come from the very children removed
        // next.
        const std::vector<std::string> names = thumbnails(shop);
        for (const auto& card : cards) card->removeAllChildren();
        shop.step();
        // The same page without its garments. Card and background are equal in both paintings, so
        // what differs inside a card is its garment alone.
        const std::vector<uint32_t> bare = shop.graphics.paint();

        for (size_t slot = 0; slot < cards.size(); ++slot) {
            const Rect card = cards[slot]->worldBox();
            const Rect drawn = changedPart(bare, filled, card);
            EXPECT_LE((drawn.centre() - card.centre()).length(), 3) << names[slot];
            EXPECT_TRUE(Rect::around(card.centre(), {186, 220}).contains(drawn)) << names[slot];
        }
    }
}

TEST(ColourShopPages, BackSavesAndLeavesForTheRoomAtOnce) {
    ShopVisit shop({}, Room::Bathroom);
    childData->coloringPage = 3;
    childData->wardrobeFromColoring = true;
    childData->money = 77;
    shop.tap("Back_Button.png");
    EXPECT_TRUE(shop.screen<Bathroom>());
    EXPECT_EQ(childData->currentScene, SceneCode::Bathroom);
    // Saved by the tap itself: the test neither waits nor saves on its own.
    EXPECT_EQ(shop.saved("MS1"), 77);
    // Leaving forgets the page, 3 until now, and the next visit starts at 1.
    EXPECT_EQ(childData->coloringPage, 1);
    EXPECT_FALSE(childData->inColoring || childData->wardrobeFromColoring);
}

}  // namespace
}  // namespace mivu
