#include "minigames/backdrop.h"

#include "appearance/child_appearance.h"
#include "engine/services.h"
#include "engine/sprite.h"
#include "home/scenery/draw_main_scenes.h"
#include "state/child_data.h"

namespace mivu {
namespace {

using namespace engine;

constexpr int kGardenZ = -100;
constexpr int kFarChildZ = -99;
constexpr int kNearChildZ = -98;
constexpr int kBehindBoardZ = -1;
constexpr float kLawnY = 279;
constexpr Vec2 kFeet{0.5, 0};

// A child that a damaged save leaves without a body is invisible, and the game goes on.
Ref<Node> build(Child which) {
    if (Ref<Node> body = ChildAppearance().rebuild(which)) return body;
    return Node::create();
}

Ref<Node> addWavingChild(Node& screen, Child which, Vec2 at, int z) {
    const ChildView child = childData->child(which);
    child.bodyPose = ChildPose::Hello;
    child.eyesExpression = EyeState::Happy;
    child.faceExpression = FaceExpression::WideSmile;
    return screen.addChildAt(build(which), at, z);
}

}  // namespace

void addGarden(Node& screen) {
    DrawMainScenes scenery;
    scenery.ShowGarden();
    screen.addChildAt(scenery.sceneRoot, visibleArea().centre(), kGardenZ);
}

void addChildrenOnLawn(Node& screen) {
    if (childData->secondChildCreated) {
        addWavingChild(screen, Child::First, {277, kLawnY}, kNearChildZ)->anchor = kFeet;
        addWavingChild(screen, Child::Second, {500, kLawnY}, kFarChildZ)->anchor = kFeet;
    } else {
        addWavingChild(screen, Child::First, {384, kLawnY}, kFarChildZ)->anchor = kFeet;
    }
}

void addBoardWithChildren(Node& screen) {
    const Vec2 centre = visibleArea().centre();
    screen.addChildAt(Sprite::create("AdditionalGames/ColorSquares/Background.png"), centre);
    addWavingChild(screen, Child::First, {centre.x, 0}, kBehindBoardZ)->scale = 1;
    if (!childData->secondChildCreated) return;
    const Ref<Node> second = addWavingChild(screen, Child::Second, centre, kBehindBoardZ);
    second->scale = 1;
    second->anchor = kFeet;
}

Ref<Node> buildPlayingChild(float scale) {
    const bool secondPlays = randomNumbers().below(2) == 1 && childData->secondChildCreated;
    Ref<Node> child = build(secondPlays ? Child::Second : Child::First);
    child->scale = scale;
    return child;
}

}  // namespace mivu
