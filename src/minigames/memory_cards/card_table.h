#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/random.h"

namespace mivu {

// The rules of MemoryCards: cards are turned two at a time, and a pair stays face up.
class CardTable {
public:
    static constexpr int kFewestPairs = 3;

    struct Card {
        int picture;  // from 1
        bool inPlay = true;
    };

    enum class Turn { Refused, FirstCard, Pair, Mismatch };

    explicit CardTable(engine::Random& random) : random(random) { deal(); }

    // The higher the score, the more pairs.
    void deal();
    // Refused for a card of a found pair, and for the one already turned.
    Turn turn(size_t card);

    std::span<const Card> cards() const { return dealt; }
    int pairCount() const { return static_cast<int>(dealt.size() / 2); }
    bool isCleared() const;
    int score() const { return points; }

private:
    engine::Random& random;
    std::vector<Card> dealt;
    std::optional<size_t> firstCard;
    int points = 0;
};

}  // namespace mivu
