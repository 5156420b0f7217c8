/*
 * Lists the quests as a scrolling column of cards and marks the finished ones. The flags are read
 * once, in init(), so the cards do not change while the screen is open.
 */
#include "home/quests/quests.h"

#include "catalogue/rewards.h"
#include "engine/scroll_view.h"
#include "home/common/back_button.h"
#include "home/rooms/meals.h"
#include "state/child_data.h"
#include "state/screens.h"
#include "state/sound.h"

namespace mivu {
namespace {

using namespace engine;

constexpr Size kListWindow{768, 760};
constexpr Size kListContent{768, 1538};
constexpr float kListY = 485;
constexpr int kListZ = 1111;
constexpr float kFirstQuestY = 1428;
constexpr float kQuestPitch = 238;

// Whether each quest is done, from the top of the list down.
std::array<bool, 5> loadQuestsDone() {
    // Both loads come before the flags are read, so that the list reflects what was saved.
    childData->LoadMedalBonuses();
    loadTastedFoods();
    const PerMedal<bool>& paid = childData->medalBonusPaid;
    // The order must match the numbered pictures: the first flag belongs to 1.png and the last to
    // 5.png. The first quest depends on the level itself, and the others count as done once their
    // bonus is paid.
    return {childData->level >= kQuestLevel, paid[Medal::Bronze], paid[Medal::Silver], paid[Medal::Gold],
            childData->foodBonusPaid};
}

}  // namespace

void Quests::init() {
    const Vec2 centre = visibleArea().centre();
    preloadEffect(kClickSound);
    addChildAt(Sprite::create("UI/Quests/bg.png"), centre);
    ClickThenAct(*addChild(makeBackButton(BackSpot::BottomLeft)), returnToRoomThroughLoading);

    const auto list = addChildAt(ScrollView::create(kListWindow, kListContent), {centre.x, kListY}, kListZ);
    list->anchor = {0.5, 0.44};
    // Places are in the list's content, whose y grows upwards: the five cards stand at 1428, 1190,
    // 952, 714 and 476. A further quest would also need room in `kListContent`.
    Vec2 place{centre.x, kFirstQuestY};
    int number = 1;
    for (const bool done : loadQuestsDone()) {
        const auto card = Sprite::create("UI/Quests/" + std::to_string(number++) + ".png");
        if (done) card->addChildAt(Sprite::create("UI/Quests/completed.png"), card->size.centre());
        list->content().addChildAt(card, place);
        place.y -= kQuestPitch;
    }
}

}  // namespace mivu
