/*
 * Moves tagged boxes through a scene's physics world and checks which contacts are reported, how
 * often and in what order. The fixture notes the tag of whatever begins to touch box 1, and the
 * tests compare that list with the order expected. They cover fast thin bodies, scaled boxes that
 * part and meet again, and a thrown ball.
 */
#include <gmock/gmock.h>

#include "engine/action.h"
#include "harness/empty_stage.h"

namespace {

using namespace engine;
using testing::ElementsAre;

class Physics : public testing::Test {
protected:
    Physics() {
        world().onContactBegin = [this](const Contact& contact) {
            for (const uint32_t tag : {2, 3}) {
                // Only contacts between tag 1 and tag 2 or 3 are noted.
                if (contact.between(1, tag)) touched.push_back(tag);
            }
        };
    }

    PhysicsWorld& world() { return stage.engine().stage.scene()->physics; }

    Ref<Node> addBox(uint32_t tag, Vec2 at, Size size) {
        auto node = stage.add(Node::create(), at);
        // The tag travels as the collision bitmask, and the tests tell the boxes apart by it.
        node->body = Body{.size = size, .collisionBitmask = tag};
        return node;
    }

    harness::EmptyStage stage;
    std::vector<uint32_t> touched;
};

TEST_F(Physics, ThinBodiesCrossingWithinOneFrameAreReportedOnceAndInOrder) {
    addBox(1, {300, 200}, {50, 2});
    addBox(2, {300, 940}, {400, 1})->runAction(moveBy(0.05, {0, -1500}));
    addBox(3, {300, 900}, {400, 1})->runAction(moveBy(0.05, {0, -1500}));
    // Passes beside box 1: it begins at 530 - 200 = 330, while box 1 ends at 325. The 3 starts 40
    // lower than the first 2 and so arrives before it.
    addBox(2, {530, 900}, {400, 1})->runAction(moveBy(0.05, {0, -1500}));
    stage.wait(1);
    EXPECT_THAT(touched, ElementsAre(3, 2));
}

TEST_F(Physics, ABoxIsCentredAndScaledWithItsNodeAndBeginsAgainOnlyAfterParting) {
    const auto player = addBox(1, {0, 0}, {100, 100});
    player->size = {100, 100};
    player->scale = 0.5;
    const auto toy = addBox(3, {56, 25}, {10, 10});
    addBox(2, {25, 25}, {10, 10})->body->contactTestBitmask = 0;
    // At half scale the player's box reaches from 0 to 50, and the toy extends 5 to each side. At
    // 56 it starts at 51 and is clear; at 54 and 40 it touches, which counts once; after 56 the
    // second 54 begins a new contact.
    for (const int x : {56, 54, 40, 56, 54}) {
        toy->position.x = float(x);
        stage.step(3);
    }
    EXPECT_THAT(touched, ElementsAre(3, 3));
}

TEST_F(Physics, AThrownBodyFallsUntilItMeetsTheEdgeAroundIt) {
    world().gravity = {0, -1440};
    const auto frame = addBox(2, {500, 500}, {1000, 1000});
    // Only the outline counts, so the ball starts inside without touching.
    frame->body->shape = Body::Shape::EdgeBox;
    frame->body->border = 3;
    const auto ball = addBox(1, {500, 500}, {90, 50});
    ball->body->dynamic = true;
    ball->body->velocity = {0, 400};

    stage.step(17);
    // 17 frames of 1/60 s give 400t - 720t² = 55.5 above the start.
    EXPECT_NEAR(ball->position.y, 555.5, 0.1);
    stage.waitUntil([&] { return !touched.empty(); }, 2);
    // Half the ball's height and the border make 25 + 3 = 28. It falls about 21 in a frame by
    // then, so the contact is noticed above 5.
    EXPECT_THAT(ball->position.y, testing::AllOf(testing::Le(28), testing::Gt(5)));
    stage.wait(1);
    EXPECT_THAT(touched, ElementsAre(2));
}

}  // namespace
