/*
 * Checks the memory game first as a bare CardTable, then on the screen. The table tests use card
 * numbers, while the screen tests look at the open faces through memorise and tap positions once
 * the cards have turned. Both lean on knowing which cards belong together, and the ten scores of
 * the table test explain the 65 that the bot reaches.
 */
#include <gmock/gmock.h>

#include <map>

#include "arcade.h"
#include "harness/players.h"
#include "minigames/memory_cards/card_table.h"

namespace mivu {
namespace {

using namespace harness;
using enum CardTable::Turn;

std::map<int, std::vector<size_t>> cardsByPicture(const CardTable& table) {
    std::map<int, std::vector<size_t>> cards;
    for (size_t card = 0; card < table.cards().size(); ++card)
        cards[table.cards()[card].picture].push_back(card);
    return cards;
}

TEST(CardTable, BoardsGrowWithTheScoreAndTheLargeOnesCountDouble) {
    engine::Random random;
    CardTable table(random);
    // Each entry is a board's number of pairs and the total score after it. Boards of three and
    // four pairs give 1 a pair (9 + 4 = 13), those of five and six give 2 (21 + 10 = 31).
    const std::pair<size_t, int> pairsAndScores[] = {{3, 3},  {3, 6},  {3, 9},  {4, 13}, {4, 17},
                                                     {4, 21}, {5, 31}, {5, 41}, {6, 53}, {6, 65}};
    for (const auto& [pairs, score] : pairsAndScores) {
        EXPECT_EQ(cardsByPicture(table).size(), pairs);
        for (const auto& [picture, cards] : cardsByPicture(table)) {
            ASSERT_EQ(cards.size(), 2U);
            EXPECT_FALSE(table.isCleared());
            EXPECT_EQ(table.turn(cards[0]), FirstCard);
            // Refused both for the card that is already open and, below, for a card whose pair has
            // been found.
            EXPECT_EQ(table.turn(cards[0]), Refused);
            EXPECT_EQ(table.turn(cards[1]), Pair);
            EXPECT_EQ(table.turn(cards[1]), Refused);
        }
        EXPECT_TRUE(table.isCleared());
        EXPECT_EQ(table.score(), score);
        table.deal();
    }
}

// Looks at a new board, and waits until it may be played. The two cards of each pair follow each other.
std::vector<Piece> memorise(Arcade& arcade) {
    std::vector<Piece> faces = facesOfNewBoard(arcade);
    EXPECT_EQ(faceDown(arcade), 0);
    waitUntilTurned(arcade);
    EXPECT_EQ(faceDown(arcade), std::ssize(faces));
    return faces;
}

TEST(MemoryCards, ABotWinsGoldAndIsPaidWhenTheClockRunsOut) {
    Arcade arcade;
    arcade.start(MiniGame::MemoryCards);
    const double start = arcade.clock.seconds;
    for (int board = 0; board < 10; ++board) {
        // Neighbours in the list form a pair, so tapping in order never makes a wrong try.
        for (const Piece& card : memorise(arcade)) arcade.tap(card.position);
        arcade.wait(CardMemoriser::kBetweenBoards);
    }
    EXPECT_TRUE(arcade.showsText("65"));
    arcade.waitUntil([&] { return !arcade.playing(); });
    EXPECT_NEAR(arcade.clock.seconds - start, 61, 0.1);
    arcade.expectPayout({.earnings = 130, .energyCost = 5, .moodGain = 5, .best = 65, .medals = 3});
}

TEST(MemoryCards, AWrongTryTurnsBackWhileFoundPairsStayAndOnlyAHeldTouchOutlastsThePause) {
    Arcade arcade({.screen = kPhoneScreen}, 2);
    arcade.start(MiniGame::MemoryCards);
    const std::vector<Piece> cards = memorise(arcade);
    // Cards 0 and 1 are a pair, 2 and 4 are not. With six cards on the board, four are open and
    // two are face down.
    for (int card : {0, 1, 2, 4}) arcade.tap(cards[card].position);
    arcade.wait(0.2);
    EXPECT_EQ(faceDown(arcade), 2);

    arcade.tap(cards[3].position);
    // Card 3 is tapped and card 5 held during the pause. When the wrong try turns back, four cards
    // are face down, so the tap was dropped; then card 5 opens under the held finger and three
    // remain.
    arcade.press(cards[5].position + engine::Vec2{50, 50});
    arcade.wait(0.55);
    EXPECT_EQ(faceDown(arcade), 4);
    arcade.wait(0.4);
    EXPECT_EQ(faceDown(arcade), 3);
    arcade.release();

    // Completes the pair with card 5, which makes two pairs: score 2 and 4 gold.
    arcade.tap(cards[4].position);
    arcade.pressBack();
    arcade.expectPayout({.earnings = 4, .energyCost = 5, .best = 2});
}

}  // namespace
}  // namespace mivu
