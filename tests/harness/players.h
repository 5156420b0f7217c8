#pragma once

#include <map>

#include "catalogue/mini_games.h"
#include "harness/board_reading.h"
#include "minigames/contact/bodies.h"
#include "minigames/match3/candy_board.h"

// Bots that play the mini-games in which something moves all the time, well enough to keep a round going: the
// tests play with them, and the benchmark measures those games in play. Each `move` makes one choice and runs
// the frames that it takes.
namespace harness {

// A round of a mini-game is on the screen, with no fade going on.
bool inPlay(const Harness& game);
// Of the round on the screen.
int scoreOf(const Harness& game);

// The moves of a player of the mini-game on the screen; none for a game that stands still between touches.
std::function<void()> playerFor(mivu::MiniGame miniGame, Harness& game);

// Sky.
inline constexpr engine::Vec2 kSkyThumb{384, 400};

// Taps whenever it has sunk half a hop below the middle of the gap.
class SkyPilot {
public:
    explicit SkyPilot(Harness& game);
    void move();

private:
    Harness& game;
    engine::Ref<engine::Sprite> ball;
    float gapMiddle;
};

// Evade.
inline constexpr engine::Vec2 kEvadeThumb{384, 400};
inline constexpr engine::Vec2 kEvadeLeft{-40, 0};
inline constexpr engine::Vec2 kEvadeRight{40, 0};
inline constexpr engine::Vec2 kEvadeUp{0, 40};

// The swipe that leads past the block in flight, once that can be told.
std::optional<engine::Vec2> wayPast(const Harness& game);

// Swipes past each block in flight, once.
class Dodger {
public:
    explicit Dodger(Harness& game) : game(game) {}
    void move();

private:
    Harness& game;
    std::optional<engine::Vec2> lastSwipe;
};

// Candy match.
inline constexpr mivu::GridLayout kCandyLayout{{172, 356}, 106};
using Candies = mivu::CandyBoard::Candies;

struct Swap {
    mivu::Cell cell;
    mivu::Direction direction;
    int points;
};

// Only candies that rest exactly on a cell count.
Candies shownCandies(const Harness& game);
int pointsAfter(const Candies& candies, mivu::CellMove move);
// Waits until the board is full and has no line, or the round is over.
Candies waitForCalm(Harness& game);
// The worst first.
std::vector<Swap> swapsOn(const Candies& candies);

// Makes the swap that scores most, as soon as the board is calm.
class CandyMatcher {
public:
    static constexpr double kSwapSeconds = 0.55;  // until the lines that a swap makes are cleared and scored

    struct Made {
        Swap swap;
        int gained;  // score
    };

    explicit CandyMatcher(Harness& game) : game(game) {}
    // Waits until the board is calm, swaps and waits until that has scored. Nothing once the round is over.
    std::optional<Made> swapBest();
    void move() { swapBest(); }

private:
    Harness& game;
};

// Memory cards.
std::vector<Piece> cardsShown(const Harness& game);
long faceDown(const Harness& game);
// Waits until a board just dealt shows every face, and reads them: the two cards of a pair follow each other.
std::vector<Piece> facesOfNewBoard(Harness& game);
// Waits until they have turned face down, so that the board may be played.
void waitUntilTurned(Harness& game);

// Looks at each board while it shows its faces, then turns them up pair by pair.
class CardMemoriser {
public:
    static constexpr double kBetweenBoards = 1;

    explicit CardMemoriser(Harness& game) : game(game) {}
    void move();

private:
    Harness& game;
};

// Slice.
using Flying = engine::Ref<engine::Sprite>;
inline constexpr engine::Vec2 kClearCorner{10, 500};

// One that is well up in the air and can be cut without touching any of `spared`.
Flying withinReach(const std::vector<Flying>& pieces, const std::vector<Flying>& spared);
std::vector<Flying> wholeFruit(const Harness& game);
Flying safeFruit(const Harness& game);

// Holds a finger down, and runs it through every fruit that it can reach without touching a bomb.
class FruitSlicer {
public:
    explicit FruitSlicer(Harness& game) : game(game) {}
    void move();

private:
    Harness& game;
    bool pressed = false;
};

// Pursuers.
engine::Ref<engine::Node> tagged(const Harness& game, mivu::BodyTag tag);

// Holds the child and leads it to the toy, or to a safe spot near it.
class ToyCollector {
public:
    explicit ToyCollector(Harness& game);
    void move();

private:
    Harness& game;
    engine::Ref<engine::Node> child;
    std::map<engine::Ref<engine::Node>, engine::Vec2> lastSeen;
    bool pressed = false;
};

}  // namespace harness
