/*
 * Lets the player drag one figure to toys while a growing group of pursuers drifts about. Each
 * frame first moves the figure to the finger and then compares the score with the entry
 * thresholds, so the points for a toy bring in the next pursuer at the following update. Pursuers
 * get new targets from a repeating timer, while toys form a chain in which picking one up
 * schedules the next. Body tags decide whether a contact scores or ends the game.
 */
#include "minigames/pursuers/box_collect.h"

#include <array>

#include "engine/action.h"
#include "engine/services.h"
#include "engine/sprite.h"
#include "minigames/backdrop.h"
#include "minigames/contact/bodies.h"

namespace mivu {
namespace {

using namespace engine;

constexpr int kSeconds = 181;

constexpr float kChildScale = 0.4F;
constexpr float kChildBoxShare = 0.7F;
constexpr Size kGrabArea{300, 500};

constexpr int kToyKinds = 5;
constexpr float kToyScale = 0.5F;
constexpr double kNextToyDelay = 0.5;
constexpr int kToyPoints = 2;
constexpr int kToyPointsAmongAllEnemies = 3;

// The score at which each pursuer enters.
constexpr std::array kEnemyScores{0, 25, 50, 75, 100};
constexpr double kWanderInterval = 2.8;
// Shorter than kWanderInterval, so one move is over before the next is started.
constexpr double kWanderSeconds = 1.75;
constexpr int kRestsOneTurnIn = 3;

constexpr int kToyZ = 99;
constexpr int kFigureZ = 100;
constexpr int kScoreZ = 10000;

Vec2 truncated(Vec2 point) {
    return {std::trunc(point.x), std::trunc(point.y)};
}

// The field leaves an eighth of the screen free on every side.
Vec2 randomPointOfField() {
    const Vec2 least = truncated(visibleArea().at({0.125, 0.125}));
    const Vec2 span = truncated(visibleArea().at({0.875, 0.875})) - least;
    // The 1 makes the far edge reachable. In an area 800 wide that starts at 0, least.x is 100 and
    // span.x is 600, so below(601) gives an x from 100 to 700.
    const int x = randomNumbers().below(static_cast<int>(span.x) + 1);
    const int y = randomNumbers().below(static_cast<int>(span.y) + 1);
    return least + Vec2{x, y};
}

}  // namespace

Ref<Scene> BoxCollect::createScene() {
    return makeScene<BoxCollect>();
}

void BoxCollect::init() {
    const Vec2 centre = visibleArea().centre();
    physics().onContactBegin = [this](const Contact& contact) { onContactBegin(contact); };
    addGarden(*this);
    addChildAt(Sprite::create("AdditionalGames/BoxCollect/Background.png"), centre);

    playerSprite = addChildAt(buildPlayingChild(kChildScale), centre, kFigureZ);
    const auto [width, height] = playerSprite->size;
    playerSprite->body = boxBody(kPlayerTag, {width * kChildBoxShare, height * kChildBoxShare});

    showScore(scoreReadout(kWhite, kScoreZ));
    SpawnCoin();
    addBackButton(BackSpot::Bottom);

    schedule(&BoxCollect::MoveEnemies, kWanderInterval);
    startClock(kSeconds, clockReadout(kWhite));
    scheduleUpdate();
}

void BoxCollect::update(float /*seconds*/) {
    followFinger();
    SpawnEnemy();
}

bool BoxCollect::onTouchBegan(Vec2 point) {
    // A touch that begins outside the grab area leaves finger empty, and onTouchMoved then ignores
    // the rest of that drag.
    if (Rect::around(truncated(playerSprite->position), kGrabArea).contains(point)) finger = point;
    return true;
}

void BoxCollect::onTouchMoved(Vec2 point) {
    if (finger) finger = point;
}

void BoxCollect::followFinger() {
    // A finger that leaves the screen keeps its hold, but the child waits. On its return it counts
    // as newly arrived.
    const bool following = finger && Rect{{}, visibleArea().size}.contains(*finger);
    if (following) {
        playerSprite->position = *finger;
        // The child hops to a finger that has just arrived, over whatever is between them.
        if (!wasFollowing) playerSprite->body->sweptFrom.reset();
    }
    wasFollowing = following;
}

void BoxCollect::SpawnEnemy() {
    // The number of pursuers present is also the index of the next threshold, so the size must be
    // tested first. The first enters at score 0, and the second at 26 if the score goes from 24 to
    // 26.
    while (enemySprites.size() < kEnemyScores.size() && score() >= kEnemyScores[enemySprites.size()]) {
        const Vec2 aboveTheTop = visibleArea().at({0.5, 1.125});
        const Ref<Node> enemy =
            addChildAt(Sprite::create("AdditionalGames/BoxCollect/Enemy.png"), aboveTheTop, kFigureZ);
        enemy->body = boxBody(kObstacleTag, enemy->size);
        enemySprites.push_back(enemy);
    }
}

void BoxCollect::MoveEnemies() {
    for (const Ref<Node>& enemy : enemySprites) {
        const Vec2 target = randomPointOfField();
        // A lone pursuer never rests. Among several, each sits out about one turn in three.
        const bool rests = enemySprites.size() > 1 && randomNumbers().below(kRestsOneTurnIn) == 0;
        if (!rests) enemy->runAction(moveTo(kWanderSeconds, target));
    }
}

void BoxCollect::SpawnCoin() {
    const Vec2 spot = randomPointOfField();
    const std::string kind = std::to_string(randomNumbers().below(kToyKinds) + 1);
    coinSprite = addChildAt(Sprite::create("Environment/Garden/Garden_Toy/" + kind + ".png"), spot, kToyZ);
    coinSprite->scale = kToyScale;
    coinSprite->body = boxBody(kScoringTag, coinSprite->size);
}

void BoxCollect::onContactBegin(const Contact& contact) {
    if (contact.between(kPlayerTag, kObstacleTag)) {
        gameOver(GameExit::FadeToMenu);
    } else if (contact.between(kPlayerTag, kScoringTag)) {
        addScore(coinValue());
        discard(coinSprite);
        scheduleOnce(&BoxCollect::SpawnCoin, kNextToyDelay);
    }
}

int BoxCollect::coinValue() const {
    // Goes by the pursuers present, not the score: the toy that lifts the score from 98 to 100
    // still pays 2, and the next one, with the fifth pursuer in, pays 3.
    return enemySprites.size() == kEnemyScores.size() ? kToyPointsAmongAllEnemies : kToyPoints;
}

}  // namespace mivu
