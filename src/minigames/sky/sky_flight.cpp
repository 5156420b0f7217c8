/*
 * Keeps a ball in the air by taps while pairs of pipes and a strip of ground move past it.
 * SpawnBlock drives the run: it updates the difficulty, restarts the ground at the new pace, sets
 * the time of its own next call and launches a pair. Pipes and ground share one distance and one
 * travel time, which keeps their speeds equal. The ball must exist before the first pair, because
 * its height sets the size of the gap.
 */
#include "minigames/sky/sky_flight.h"

#include "engine/action.h"
#include "engine/services.h"
#include "engine/sprite.h"

namespace mivu {
namespace {

using namespace engine;

constexpr Vec2 kGravity{0, -1440};
// Against kGravity this lifts the ball about 56 units in 0.28 seconds.
constexpr Vec2 kLift{0, 400};
constexpr Size kBallBox{90, 50};

constexpr float kGroundPitch = 768;
constexpr float kGroundWrapX = 4;
constexpr int kGroundZ = 101;

// Where the top of a gap may be, in screen heights.
constexpr float kLowestGap = 0.35F;
constexpr float kHighestGap = 0.65F;
constexpr float kRandomRange = 0x1p31F;
constexpr float kBobHeight = 60;
constexpr double kBobSeconds = 1;

// How far the pipes and the ground go in one travel time.
Vec2 crossing() {
    return {-1.5 * visibleArea().size.width, 0};
}

Ref<Node> createObstacle(std::string_view picture) {
    Ref<Node> sprite = Sprite::create(picture);
    sprite->body = boxBody(kObstacleTag, sprite->size);
    return sprite;
}

Ref<Action> bobbing() {
    // The second move undoes the first, so the block swings to one side of its starting height and
    // does not drift.
    const float first = randomNumbers().below(2) == 0 ? kBobHeight : -kBobHeight;
    return repeatForever(sequence({moveBy(kBobSeconds, {0, first}), moveBy(kBobSeconds, {0, -first})}));
}

}  // namespace

Ref<Scene> SkyFlight::createScene() {
    return makeScene<SkyFlight>();
}

void SkyFlight::init() {
    const bool evening = randomNumbers().below(2) == 1;
    setUpField(evening ? "AdditionalGames/Sky/Background1.png" : "AdditionalGames/Sky/Background.png");
    physics().gravity = kGravity;
    addGround();

    ball = addChildAt(Sprite::create("AdditionalGames/Sky/Ball.png"), visibleArea().at({0.25, 0.5}), kFieldZ);
    ball->body = Body{.size = kBallBox, .dynamic = true, .velocity = kLift, .collisionBitmask = kPlayerTag};

    SpawnBlock();
    scheduleUpdate();
}

void SkyFlight::update(float /*seconds*/) {
    for (const Ref<Node>& piece : ground) {
        // The anchor set in addGround makes x the right edge, so a piece is moved only when it has
        // all but left the view. With two pieces the jump is 1536, from 3 to 1539.
        if (piece->position.x > kGroundWrapX) continue;
        // By a whole number of pitches, so that the pattern meets itself at any speed.
        piece->position.x += kGroundPitch * static_cast<float>(ground.size());
        // Otherwise the jump would count as a sweep across everything in between.
        piece->body->sweptFrom.reset();
    }
}

bool SkyFlight::onTouchBegan(Vec2 /*point*/) {
    // Replaces the speed instead of adding to it, so a tap gives the same climb however fast the
    // ball was falling.
    ball->body->velocity = kLift;
    return true;
}

void SkyFlight::addGround() {
    float right = 0;
    for (Ref<Node>& piece : ground) {
        right += kGroundPitch;
        piece = addChildAt(createObstacle("AdditionalGames/Sky/ground.png"), {right, 0}, kGroundZ);
        piece->anchor = {1, 0};
    }
}

void SkyFlight::scrollGround() {
    for (const Ref<Node>& piece : ground) {
        // Without this the old scroll would go on and its movement would add to the new one.
        piece->stopAllActions();
        piece->runAction(repeatForever(moveBy(difficulty.pace.travelTime, crossing())));
    }
}

void SkyFlight::SpawnBlock() {
    difficulty.advance(score());
    scrollGround();
    schedule(&SkyFlight::SpawnBlock, difficulty.pace.spawnInterval);

    Node& block = launchBlock(crossing(), difficulty.pace.travelTime);
    addPipes(block);
    // The whole block bobs, so both pipes and the sensor move together and the gap keeps its size.
    if (difficulty.pipesBob) block.runAction(bobbing());
}

void SkyFlight::addPipes(Node& block) const {
    const Rect view = visibleArea();
    const float draw = static_cast<float>(randomNumbers().next()) / kRandomRange;
    // A draw of 0.2 becomes 0.35 and one of 0.9 becomes 0.65, so each limit gathers a whole range
    // of draws.
    const float gapTop = std::clamp(draw, kLowestGap, kHighestGap) * view.size.height;
    const float gap = static_cast<float>(difficulty.gapFactor) * ball->size.height;

    const Ref<Node> upperPipe = createObstacle("AdditionalGames/Sky/Pipe.png");
    const Ref<Node> lowerPipe = createObstacle("AdditionalGames/Sky/Pipe.png");
    const Ref<Node> gapSensor = Sprite::create("AdditionalGames/Evade/DoubleBarPoint.png");
    gapSensor->body = boxBody(kScoringTag, {1, gap});

    const Size pipe = upperPipe->size;
    const float x = view.right() + pipe.width;
    // With gapTop 500, a gap of 240 and pipes 600 high, the centres lie at 800, -40 and 380, which
    // leaves 260 to 500 open.
    block.addChildAt(upperPipe, {x, gapTop + pipe.height / 2});
    block.addChildAt(lowerPipe, {x, gapTop - gap - pipe.height / 2});
    block.addChildAt(gapSensor, {x, gapTop - gap / 2});
}

}  // namespace mivu
