/*
 * Fills a progress bar and then opens the screen that nextScene stands for. The target is worked
 * out twice, in init to prepare the state for that screen and in onFull to open it. So nextScene
 * must not change while the bar fills.
 */
#include "state/loading.h"

#include "engine/label.h"
#include "state/child_data.h"
#include "state/reverts.h"
#include "state/screens.h"
#include "state/text.h"

namespace mivu {
namespace {

constexpr int kPercentPerStep = 25;
constexpr double kSecondsPerStep = 0.25;

constexpr engine::TextStyle kHintStyle{
    .font = kCooperFont, .size = 36, .outlineColour = {155, 104, 64}, .outlineWidth = 4};
constexpr float kHintLineSpacing = 1.2f;

Screen targetOf(SceneCode code) {
    switch (code) {
        case SceneCode::Wardrobe: return Screen::Wardrobe;
        case SceneCode::Interior: return Screen::Interior;
        case SceneCode::GameSelection: return Screen::GameSelection;
        case SceneCode::FoodShop: return Screen::FoodShop;
        case SceneCode::Coloring: return Screen::Coloring;
        case SceneCode::Quests: return Screen::Quests;
        default: break;
    }
    // Codes that name no screen above are looked up as rooms, and one that matches no room leads
    // to the garden.
    if (const auto room = roomOf(code, SceneCode::GardenReturn)) return screenOf(*room);
    return screenOf(roomOf(code).value_or(Room::Garden));
}

void prepareFor(Screen target) {
    if (target == Screen::Bathroom) {
        childData->bodyPose = ChildPose::Shy;
        childData->faceExpression = FaceExpression::ShyFace;
    } else if (target == Screen::Interior) {
        // Done before the editor opens, so that what is remembered is the room as it was before
        // editing.
        if (const auto room = roomOf(childData->returnScene)) rememberFurnishings(*room);
    }
}

}  // namespace

void Loading::init() {
    addCentred("UI/LoadingScene/BG.png");
    startBar(kPercentPerStep, kSecondsPerStep);
    addHint();
    engine::seedRandomFromClock();
    prepareFor(targetOf(childData->nextScene));
}

void Loading::addHint() {
    const engine::Vec2 firstLine = engine::visibleArea().at({0.5, 0.125});
    addChildAt(engine::Label::create("Play mini-games to get", kHintStyle), firstLine);
    const auto second = engine::Label::create("free gold and experience", kHintStyle);
    // With a label 40 high, the second line stands 48 from the first.
    addChildAt(second, firstLine - engine::Vec2{0, kHintLineSpacing * second->size.height});
}

void Loading::onFull() {
    openScreen(targetOf(childData->nextScene));
}

}  // namespace mivu
