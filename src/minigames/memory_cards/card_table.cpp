/*
 * Deals a shuffled table of paired cards and judges each turn, with the score deciding both the
 * size of the next deal and what a pair earns.
 */
#include "minigames/memory_cards/card_table.h"

#include <algorithm>
#include <utility>

#include "minigames/shuffle.h"

namespace mivu {
namespace {

// Whole boards land exactly on these scores: three boards of 3 pairs bring 9, three of 4 bring 21,
// and two of 5 at 2 points a pair bring 41.
struct Stage {
    int fromScore;
    int pointsPerPair;
};

// Each has one pair more than the one before.
constexpr Stage kStages[] = {{0, 1}, {9, 1}, {21, 2}, {41, 2}};

int pairsAt(int score) {
    const auto reached =
        std::ranges::count_if(kStages, [&](Stage stage) { return score >= stage.fromScore; });
    // A score of 9 reaches two stages, so 3 + 2 - 1 gives 4 pairs. The stage at 0 is what keeps
    // the result from falling below 3.
    return CardTable::kFewestPairs + static_cast<int>(reached) - 1;
}

}  // namespace

void CardTable::deal() {
    std::vector pictures{1, 2, 3, 4, 5, 6};
    shuffle(pictures, random);
    pictures.resize(static_cast<size_t>(pairsAt(points)));

    dealt.clear();
    for (int picture : pictures) dealt.insert(dealt.end(), 2, {picture});
    shuffle(dealt, random);
}

CardTable::Turn CardTable::turn(size_t card) {
    if (!dealt[card].inPlay || card == firstCard) return Turn::Refused;
    if (!firstCard) {
        firstCard = card;
        return Turn::FirstCard;
    }

    // The first card is forgotten whether or not the two match, so the next turn starts afresh.
    Card& first = dealt[*std::exchange(firstCard, std::nullopt)];
    if (first.picture != dealt[card].picture) return Turn::Mismatch;
    first.inPlay = dealt[card].inPlay = false;
    points += kStages[pairCount() - kFewestPairs].pointsPerPair;
    return Turn::Pair;
}

bool CardTable::isCleared() const {
    return std::ranges::none_of(dealt, &Card::inPlay);
}

}  // namespace mivu
