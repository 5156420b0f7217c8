/*
 * Plays mini-games through the screen: the bots read positions and pictures off it and answer with
 * taps, drags and finger moves. `playerFor` builds the bot for a game and hands out its `move`, to
 * be called again and again while `inPlay` holds. Some bots look up their sprite when built, so
 * the round must already be on the screen, and the harness must outlive the returned function.
 */
#include "harness/players.h"

#include <utility>

#include "minigames/mini_game_screen.h"

namespace harness {

using engine::Vec2;
using namespace mivu;

bool inPlay(const Harness& game) {
    return game.screen<MiniGameScreen>() != nullptr;
}

// The round must be in play, or the pointer followed here is null.
int scoreOf(const Harness& game) {
    return game.screen<MiniGameScreen>()->score();
}

namespace {

template <class Player>
std::function<void()> movesOf(Harness& game) {
    // Shared, as std::function copies its callable: the copies then move one player and share its
    // state, such as a finger already pressed.
    return [player = std::make_shared<Player>(game)] { player->move(); };
}

}  // namespace

// The default's null gives an empty function, which throws when called, so a caller must test it
// first.
std::function<void()> playerFor(MiniGame miniGame, Harness& game) {
    switch (miniGame) {
        case MiniGame::Slice: return movesOf<FruitSlicer>(game);
        case MiniGame::MemoryCards: return movesOf<CardMemoriser>(game);
        case MiniGame::CandyMatch: return movesOf<CandyMatcher>(game);
        case MiniGame::Sky: return movesOf<SkyPilot>(game);
        case MiniGame::Evade: return movesOf<Dodger>(game);
        case MiniGame::Pursuers: return movesOf<ToyCollector>(game);
        default: return nullptr;
    }
}

SkyPilot::SkyPilot(Harness& game) : game(game), ball(game.get("Ball.png")), gapMiddle(ball->position.y) {}

void SkyPilot::move() {
    // Between bars the last gap is kept. With a gap at 500, the tap comes once the ball is below
    // 475.
    if (const auto gap = game.find("DoubleBarPoint.png")) gapMiddle = gap->worldBox().centre().y;
    if (ball->position.y < gapMiddle - 25) game.tap(kSkyThumb);
    game.step();
}

std::optional<Vec2> wayPast(const Harness& game) {
    if (game.shows("DoubleBarLeft.png")) return kEvadeUp;
    const auto bar = game.shows("SideBar.png") ? game.find("SideBar.png") : game.find("MiddleBar.png");
    // No bar and a bar dead centre both give 0, which means no answer yet. A centre at 300 gives
    // -84: the bar is to the left and the swipe goes right.
    const float offCentre = bar ? bar->worldBox().centre().x - kEvadeThumb.x : 0;
    if (offCentre == 0) return std::nullopt;
    return offCentre > 0 ? kEvadeLeft : kEvadeRight;
}

void Dodger::move() {
    const std::optional<Vec2> way = wayPast(game);
    if (way && way != lastSwipe) game.drag(kEvadeThumb, kEvadeThumb + *way, 1);
    // Forgotten as soon as no way is seen, so that a next block from the same side is swiped past
    // too.
    lastSwipe = way;
    game.step();
}

Candies shownCandies(const Harness& game) {
    const std::vector<std::string> names{"", "Green", "LightBlue", "Pink", "Yellow"};
    Candies candies;
    for (const Piece& piece : piecesOf(game, "Match3/", 104)) {
        const Cell cell = cellAt(kCandyLayout, piece.position);
        // A candy still falling leaves its cell at None, which keeps `waitForCalm` waiting. The
        // index in `names` becomes the Candy value, so that list must follow the enum's order.
        if (Candies::contains(cell) && (kCandyLayout.centreOf(cell) - piece.position).length() < 0.1)
            candies[cell] = static_cast<Candy>(std::ranges::find(names, piece.name) - names.begin());
    }
    return candies;
}

int pointsAfter(const Candies& candies, CellMove move) {
    // Plays the move on a copy. An empty move swaps a cell with itself, so its points are those of
    // lines already on the board.
    engine::Random unused;
    CandyBoard board(unused, candies);
    board.swap(move);
    return board.clearLines().points;
}

Candies waitForCalm(Harness& game) {
    game.waitUntil([&] {
        const Candies candies = shownCandies(game);
        return !inPlay(game) ||
               (std::ranges::count(candies.values, Candy::None) == 0 && pointsAfter(candies, {}) == 0);
    });
    return shownCandies(game);
}

std::vector<Swap> swapsOn(const Candies& candies) {
    std::vector<Swap> swaps;
    for (Cell cell : Candies::kCells) {
        for (Direction direction : kDirections) {
            const Cell other = cell.towards(direction);
            if (Candies::contains(other) && candies[other] != candies[cell])
                swaps.push_back({cell, direction, pointsAfter(candies, {cell, other})});
        }
    }
    // Ascending, so `swapBest` takes the back. Two neighbours appear twice, once from either side,
    // and equal swaps keep the order of the scan.
    std::ranges::stable_sort(swaps, {}, &Swap::points);
    return swaps;
}

std::optional<CandyMatcher::Made> CandyMatcher::swapBest() {
    const Candies calm = waitForCalm(game);
    if (!inPlay(game)) return std::nullopt;
    const Swap best = swapsOn(calm).back();
    const int before = scoreOf(game);
    swipe(game, kCandyLayout.centreOf(best.cell), best.direction);
    game.wait(kSwapSeconds);
    return Made{best, inPlay(game) ? scoreOf(game) - before : 0};
}

std::vector<Piece> cardsShown(const Harness& game) {
    return piecesOf(game, "Memory/", 100);
}

long faceDown(const Harness& game) {
    return std::ranges::count_if(cardsShown(game),
                                 [](const Piece& card) { return card.name == "0" && card.opacity > 0.5; });
}

std::vector<Piece> facesOfNewBoard(Harness& game) {
    constexpr double kDealSeconds = 1;
    game.wait(kDealSeconds);
    std::vector<Piece> faces = cardsShown(game);
    // The picture "0" is the back of a card. Sorting by name then puts the two cards of a pair
    // side by side, the order in which `move` taps them.
    std::erase_if(faces, [](const Piece& card) { return card.name == "0"; });
    std::ranges::sort(faces, {}, &Piece::name);
    return faces;
}

void waitUntilTurned(Harness& game) {
    constexpr double kShownSeconds = 1.65;
    game.wait(kShownSeconds);
}

void CardMemoriser::move() {
    const std::vector<Piece> faces = facesOfNewBoard(game);
    waitUntilTurned(game);
    for (const Piece& card : faces) game.tap(card.position);
    game.wait(kBetweenBoards);
}

Flying withinReach(const std::vector<Flying>& pieces, const std::vector<Flying>& spared) {
    for (const Flying& piece : pieces) {
        const auto inTheWay = [&](const Flying& other) {
            return other->worldBox().contains(piece->position);
        };
        if (piece->position.y > 300 && std::ranges::none_of(spared, inTheWay)) return piece;
    }
    return nullptr;
}

std::vector<Flying> wholeFruit(const Harness& game) {
    constexpr const char* kFruits[] = {"apple.png", "banana.png", "carrot.png", "orange.png", "tomato.png"};
    std::vector<Flying> fruit;
    for (const char* name : kFruits) std::ranges::copy(game.findAll(name), std::back_inserter(fruit));
    return fruit;
}

Flying safeFruit(const Harness& game) {
    return withinReach(wholeFruit(game), game.findAll("bomb.png"));
}

void FruitSlicer::move() {
    // Presses on the first call alone; the finger then stays down and waits in the corner whenever
    // no fruit can be cut.
    if (!std::exchange(pressed, true)) game.press(kClearCorner);
    const Flying fruit = safeFruit(game);
    game.moveTo(fruit ? fruit->position : kClearCorner);
}

namespace {

struct Pursuer {
    Vec2 position;
    Vec2 stride;  // in one frame
};

// Where a finger at a brisk pace is after so many frames.
Vec2 along(Vec2 from, Vec2 goal, float frames) {
    const float reach = 18 * frames;
    const float way = (goal - from).length();
    // The first branch also covers from == goal, where the division would be by zero. In 2 frames
    // the reach is 36, so a goal 90 away gives a point 36 along.
    return way <= reach ? goal : from + (goal - from) * (reach / way);
}

// How close a run to the goal comes to the pursuers in the next half second, if they keep going.
float riskOf(Vec2 from, Vec2 goal, const std::vector<Pursuer>& pursuers) {
    constexpr Vec2 kSafelyApart{120, 150};
    float risk = 0;
    for (float frames = 1; frames < 30; frames += 2) {
        for (const Pursuer& pursuer : pursuers) {
            const Vec2 apart = along(from, goal, frames) - (pursuer.position + pursuer.stride * frames);
            // Positive when both distances are too small: 100 across and 50 down give min(20, 100)
            // = 20. In frame 1 that adds 4000 and in frame 5 just 800, so near dangers weigh more.
            const float overlap =
                std::min(kSafelyApart.x - std::abs(apart.x), kSafelyApart.y - std::abs(apart.y));
            if (overlap > 0) risk += 10 * overlap * overlap / frames;
        }
    }
    return risk;
}

}  // namespace

engine::Ref<engine::Node> tagged(const Harness& game, BodyTag tag) {
    for (const auto& node : game.nodes()) {
        if (node->body && node->body->collisionBitmask == tag) return node;
    }
    return nullptr;
}

ToyCollector::ToyCollector(Harness& game) : game(game), child(tagged(game, kPlayerTag)) {}

void ToyCollector::move() {
    if (!std::exchange(pressed, true)) game.press(child->position);
    std::vector<Pursuer> pursuers;
    for (const auto& enemy : game.findAll("Enemy.png")) {
        // An enemy seen for the first time is stored where it is, so its stride is 0; afterwards
        // the exchange yields the old position and stores the new one.
        Vec2& last = lastSeen.try_emplace(enemy, enemy->position).first->second;
        pursuers.push_back({enemy->position, enemy->position - std::exchange(last, enemy->position)});
    }
    const auto toy = tagged(game, kScoringTag);
    const Vec2 wanted = toy ? toy->position : child->position;
    // Sorted by cost, so the first entry is the cheapest of 72 grid points. With no pursuers, a
    // toy at (300, 400) draws the child to (310, 420).
    std::map<float, Vec2> goalsByCost;
    for (int x = 70; x < 640; x += 80) {
        for (int y = 60; y < 1024; y += 120) {
            const Vec2 goal{x, y};
            goalsByCost[(goal - wanted).length() + riskOf(child->position, goal, pursuers)] = goal;
        }
    }
    game.moveTo(along(child->position, goalsByCost.begin()->second, 1));
}

}  // namespace harness
