/*
 * Serves the food that is on the plates and lets the finger drag it to the children. While the
 * finger is down, updateRoom moves the food; once it is up, dropFood has the food eaten or returns
 * it to its plate, so nothing is eaten during a drag. servings follows childData->plateFood, and
 * swallowing takes the food out of both.
 */
#include "home/rooms/kitchen.h"

#include "home/rooms/meals.h"
#include "home/rooms/wellbeing.h"
#include "state/screens.h"
#include "state/sound.h"

namespace mivu {
namespace {

using namespace engine;

constexpr ChildPlaces kPlaces{
    .alone = {{384, 318}, 100}, .first = {{319, 318}, 101}, .second = {{549, 318}, 100}};
// Wide open for what is coming.
constexpr Face kFoodInHandFace{ChildPose::Sad, EyeState::Happy, FaceExpression::CryingFace};
constexpr const char* kSwallowSound = "Audio/Swallow.mp3";

constexpr int kFoodZ = 1;
// Measured from the food's position. A finger that leaves it within one frame loses the food.
constexpr Rect kGrabBox{{-100, -100}, {200, 250}};

// The area is wider for two children. In a view of 768 by 1024 that begins at 0, a single child's
// reaches from x 256 to 512 and that of two from about 154 to 640; y runs from about 410 to 819
// for both.
bool isInMouthArea(Vec2 point) {
    const Rect view = visibleArea();
    const auto [width, height] = view.size;
    const bool two = childData->secondChildCreated;
    const float left = view.left() + width / (two ? 5 : 3);
    const float right = view.right() - width / (two ? 6 : 3);
    return point.x > left && point.x < right && point.y > view.bottom() + 2 * height / 5 &&
           point.y < view.top() - height / 5;
}

void OnShopButton() {
    if (childData->currentScene != SceneCode::FoodShop) visitThroughLoading(SceneCode::FoodShop);
}

}  // namespace

void Kitchen::init() {
    drawScenery(Room::Kitchen);
    humming.settle();
    // The children hang in the scenery's root, which lies at 0 in the room. Food at kFoodZ is
    // therefore above them, although their own z is 100.
    drawChildren(*scenery.sceneRoot, kPlaces);
    addActionButton(clickButton("UI/Main/FoodShopScene_Button.png", OnShopButton));
    Kitchen_Food();
    // Has to be done before anything is eaten, because eat tests these flags for the bonus.
    loadTastedFoods();
    addBar();

    preloadEffect(kSwallowSound);
    humming.start();
    comeAlive();
}

void Kitchen::Kitchen_Food() {
    for (size_t plate = 0; plate < childData->plateFood.size(); ++plate) {
        const Food* food = findFood(childData->plateFood[plate]);
        if (!food) continue;
        const auto sprite = addChildAt(Sprite::create(food->picture()), kPlatePlaces[plate], kFoodZ);
        sprite->anchor = {0.5, 0};
        // The plate's index is kept because empty plates are skipped: with food on plates 0 and 2,
        // the second serving still returns to plate 2.
        servings.push_back({plate, food, sprite});
    }
}

void Kitchen::updateRoom() {
    if (!fingerDown) {
        dropFood();
        humming.rest();
    } else if (isAwake()) {
        dragFood();
    }
    drawChildren(*scenery.sceneRoot, kPlaces);
}

void Kitchen::dragFood() {
    for (const Serving& serving : servings) {
        // The box moves with the food: at (300, 400) it covers x 200 to 400 and y 300 to 550.
        if (!kGrabBox.contains(dragPoint - serving.sprite->position)) continue;
        serving.sprite->position = dragPoint;
        putFaceOnAll(kFoodInHandFace);
    }
}

void Kitchen::dropFood() {
    for (Serving& serving : servings) {
        if (isInMouthArea(serving.sprite->position)) {
            swallow(serving);
        } else {
            serving.sprite->position = kPlatePlaces[serving.plate];
        }
    }
    // A swallowed serving is known by its empty sprite. Erasing it inside the loop would upset the
    // iteration.
    std::erase_if(servings, [](const Serving& serving) { return !serving.sprite; });
}

void Kitchen::swallow(Serving& serving) {
    eat(*serving.food);
    playEffect(kSwallowSound);
    discard(serving.sprite);
    // The plate is emptied before saving, so that the meal's effect and the empty plate are saved
    // together.
    childData->plateFood[serving.plate] = static_cast<int>(FoodId::None);
    childData->SaveAllData();
}

}  // namespace mivu
