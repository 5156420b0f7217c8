/*
 * Runs the tidying game from update(), frame by frame. The touch handlers just set or clear
 * touchPoint; while it is set, a frame picks up the toys within reach of it, and the tally turns
 * their number into points. The slots left null are filled again at the start of the next frame.
 */
#include "minigames/clean_up/clean_up.h"

#include "engine/services.h"
#include "engine/sprite.h"
#include "home/scenery/draw_main_scenes.h"
#include "minigames/backdrop.h"

namespace mivu {
namespace {

constexpr int kSeconds = 41;
constexpr float kChildScale = 0.7F;
constexpr float kToyScale = 0.5F;
constexpr engine::Size kToyReach{100, 100};
constexpr engine::Rect kFloor{{140, 150}, {500, 310}};
constexpr int kToyZ = 1;
constexpr int kChildZ = 3;

engine::Vec2 randomSpotOnFloor() {
    // The + 1 makes the far edge reachable: x runs from 140 to 640, and y from 150 to 460.
    const int x = engine::randomNumbers().below(static_cast<int>(kFloor.size.width) + 1);
    const int y = engine::randomNumbers().below(static_cast<int>(kFloor.size.height) + 1);
    return kFloor.origin + engine::Vec2{x, y};
}

bool flipCoin() {
    engine::seedRandomFromClock();
    return engine::randomNumbers().below(2) == 0;
}

}  // namespace

engine::Ref<engine::Scene> CleanUp::createScene() {
    return engine::makeScene<CleanUp>();
}

void CleanUp::init() {
    DrawMainScenes scenery;
    scenery.ShowBedroom_Wall();
    scenery.ShowBedroom_Floor();
    scenery.ShowBedroom_Window();
    scenery.ShowBedroom_Mat();
    addChild(scenery.sceneRoot);

    child = addChildAt(buildPlayingChild(kChildScale), engine::visibleArea().centre(), kChildZ);
    engine::seedRandomFromClock();

    addBackButton(BackSpot::BelowTopRight);
    showScore();
    startClock(kSeconds, clockReadout(engine::kBlack));
    scheduleUpdate();
}

void CleanUp::update(float /*seconds*/) {
    // Has to come first: pickUpToysAt() reads the position of all five toys without a check for
    // null.
    dropMissingToys();
    // While the finger stays down this runs on each frame, so a toy dropped within reach of it is
    // picked up at once.
    if (touchPoint && tally.add(pickUpToysAt(*touchPoint), flipCoin)) addScore(1);
}

bool CleanUp::onTouchBegan(engine::Vec2 point) {
    touchPoint = point;
    return true;
}

void CleanUp::dropMissingToys() {
    for (size_t slot = 0; slot < toys.size(); ++slot) {
        if (toys[slot]) continue;
        const std::string picture = "Environment/Garden/Garden_Toy/" + std::to_string(slot + 1) + ".png";
        toys[slot] = addChildAt(engine::Sprite::create(picture), randomSpotOnFloor(), kToyZ);
        toys[slot]->scale = kToyScale;
    }
}

int CleanUp::pickUpToysAt(engine::Vec2 point) {
    int count = 0;
    for (engine::Ref<engine::Node>& toy : toys) {
        if (!engine::Rect::around(toy->position, kToyReach).contains(point)) continue;
        // Leaves the slot null, which is how dropMissingToys() knows it.
        engine::discard(toy);
        child->position = point;
        ++count;
    }
    return count;
}

}  // namespace mivu
