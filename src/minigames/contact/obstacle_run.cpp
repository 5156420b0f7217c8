/*
 * Sets up a field whose contacts decide the game, and sends blocks across it. setUpField() gives
 * the screen's edge an obstacle body, so touching the edge and touching a bar end the game through
 * the same branch. launchBlock() starts a block's movement and its removal together, and the tags
 * on the two touching bodies pick the outcome in onContactBegin().
 */
#include "minigames/contact/obstacle_run.h"

#include "engine/action.h"
#include "engine/services.h"
#include "engine/sprite.h"

namespace mivu {
namespace {

using namespace engine;

constexpr int kPointsPerGap = 2;
constexpr float kFrameBorder = 3;

}  // namespace

void ObstacleRun::setUpField(std::string_view background) {
    const Rect view = visibleArea();
    addChildAt(Sprite::create(background), view.centre());
    addChildAt(Node::create(), view.centre())->body = Body{.shape = Body::Shape::EdgeBox,
                                                           .size = view.size,
                                                           .border = kFrameBorder,
                                                           .collisionBitmask = kObstacleTag};
    physics().onContactBegin = [this](const Contact& contact) { onContactBegin(contact); };
    showScore(loneScoreReadout());
}

Node& ObstacleRun::launchBlock(Vec2 way, double travelTime) {
    blockInFlight = addChild(Node::create(), kFieldZ);
    blockInFlight->runAction(moveBy(travelTime, way));
    // Runs for as long as the movement, so the block goes when it has arrived. A single reference
    // holds the block, so the next launch has to wait for this removal.
    scheduleOnce(&ObstacleRun::RemoveBlock, travelTime);
    return *blockInFlight;
}

void ObstacleRun::onContactBegin(const Contact& contact) {
    if (contact.between(kPlayerTag, kObstacleTag)) {
        gameOver();
    } else if (contact.between(kPlayerTag, kScoringTag)) {
        addScore(kPointsPerGap);
        // A sensor scores once, even for a player who slips off it and back.
        const bool firstIsSensor = contact.first->body->collisionBitmask == kScoringTag;
        (firstIsSensor ? contact.first : contact.second)->body.reset();
    }
}

}  // namespace mivu
