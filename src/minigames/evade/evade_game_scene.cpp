/*
 * Steers a hero between three lanes while blocks built from the shape table fall towards it. The
 * touch handlers feed the swipe reader, and update() takes a direction from it and moves the hero.
 * Two schedules run beside this: one launches blocks, the other shortens the pace and then
 * reschedules the first. Contacts are handled in the base class, so the tags given to the bodies
 * here decide what scores and what ends the game.
 */
#include "minigames/evade/evade_game_scene.h"

#include "catalogue/scenery.h"
#include "engine/action.h"
#include "engine/services.h"
#include "engine/sprite.h"
#include "minigames/evade/block_shapes.h"
#include "state/sound.h"

namespace mivu {
namespace {

using namespace engine;

constexpr const char* kSwerveSound = "Audio/Evasion.mp3";
constexpr Size kHeroBox{50, 90};
constexpr double kSwipeShare = 0.013;
constexpr double kSwerveSeconds = 0.03;
constexpr double kFallInScreens = 1.5;

constexpr double kSpeedUpInterval = 2;
// From 3.5 s down to 0.5 s takes 3 / 0.075 = 40 steps, 2 s apart. The spawn interval shrinks with
// it from 4.5 s to 1.5 s and so stays 1 s longer than the travel.
constexpr double kSpeedUpStep = 0.075;
constexpr double kShortestTravel = 0.5;  // reached after 80 s, about when the gold medal is

// A swipe goes straight to its lane, wherever the hero is.
Vec2 laneFor(Direction direction) {
    // The lanes are the centres of three equal strips, at 1/6, 3/6 and 5/6 of the width. Up and
    // Down both mean the middle.
    const int sixths = direction == Direction::Left ? 1 : direction == Direction::Right ? 5 : 3;
    return visibleArea().at({sixths / 6.0, 0.2});
}

// Just above the top edge.
Ref<Node> createPart(const BlockPart& part) {
    Ref<Node> sprite = Sprite::create(std::string("AdditionalGames/Evade/") + part.picture);
    // Middle gives 1 / 2 = 0.5. The share is both the anchor and the place across the design
    // width, so a part on the left or right lies flush with that side.
    const float across = static_cast<float>(part.alignment) / static_cast<float>(Alignment::Right);
    sprite->anchor = {across, 0.5};
    sprite->position = {across * kSceneSize.width, visibleArea().top() + sprite->size.height};
    sprite->body = part.sensorWidth > 0 ? boxBody(kScoringTag, {part.sensorWidth, 1})
                                        : boxBody(kObstacleTag, sprite->size);
    return sprite;
}

}  // namespace

Ref<Scene> EvadeGameScene::createScene() {
    return makeScene<EvadeGameScene>();
}

void EvadeGameScene::init() {
    setUpField("AdditionalGames/Evade/Background.png");
    hero = addChildAt(Sprite::create("AdditionalGames/Evade/Hero.png"), laneFor(Direction::Up), kFieldZ);
    hero->body = boxBody(kPlayerTag, kHeroBox);
    preloadEffect(kSwerveSound);
    SpawnBlock();
    addBackButton(BackSpot::TopRight);

    schedule(&EvadeGameScene::SpawnBlock, pace.spawnInterval);
    schedule(&EvadeGameScene::IncreaseDifficulty, kSpeedUpInterval);
    scheduleUpdate();
}

void EvadeGameScene::update(float /*seconds*/) {
    const std::optional<Direction> direction = swipe.take(kSwipeShare);
    if (!direction) return;
    hero->runAction(moveTo(kSwerveSeconds, laneFor(*direction)));
    playEffect(kSwerveSound);
}

bool EvadeGameScene::onTouchBegan(Vec2 point) {
    swipe.begin(point);
    return true;
}

void EvadeGameScene::SpawnBlock() {
    // The last shape is passed as the one to leave out. It starts as -1, which is no index in the
    // table.
    lastBlockShape = randomNumbers().belowExcept(std::ssize(kBlockShapes), lastBlockShape);
    const BlockShape& shape = kBlockShapes[lastBlockShape];
    Node& block = launchBlock({shape.drift, -kFallInScreens * visibleArea().size.height}, pace.travelTime);
    for (const BlockPart& part : shape.parts) block.addChild(createPart(part));
}

void EvadeGameScene::IncreaseDifficulty() {
    pace.quicken(kSpeedUpStep, kShortestTravel);
    // The spawn schedule was given the old interval as a number, so the new one has to be passed
    // on.
    schedule(&EvadeGameScene::SpawnBlock, pace.spawnInterval);
}

}  // namespace mivu
