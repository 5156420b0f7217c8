/*
 * Opens a panel with the new level and its rewards when childData has a level-up pending. The
 * check also clears the flag, so calling it every frame opens one pop-up for each time the flag is
 * set.
 */
#include "home/common/level_up_popup.h"

#include <utility>

#include "engine/label.h"
#include "engine/services.h"
#include "home/common/ok_button.h"
#include "state/text.h"

namespace mivu {
namespace {

using namespace engine;

constexpr TextStyle kLevelStyle{kCooperFont, 72, kWhite, {155, 104, 64}, 6};
constexpr TextStyle kGoldStyle{kCooperFont, 45, {243, 211, 58}, {201, 115, 0}, 4};
constexpr TextStyle kCrystalStyle{kCooperFont, 45, {77, 199, 252}, {13, 38, 159}, 4};

Ref<Sprite> LevelUpPopup() {
    auto panel = Sprite::create("UI/Main/LvlUpBackground.png");
    const auto write = [&](int number, const TextStyle& style, Vec2 at) {
        panel->addChildAt(Label::create(std::to_string(number), style), at);
    };
    // The numbers become text here, so an open pop-up keeps its own when another level follows.
    write(childData->level, kLevelStyle, {237, 361});
    write(childData->levelRewardMoney, kGoldStyle, {166, 277});
    write(childData->levelRewardCrystals, kCrystalStyle, {366, 277});

    // The panel owns the button, so a counted reference held in the handler would keep both alive
    // for good.
    const auto ok = makeOkButton([&open = *panel] {
        childData->levelRewardMoney = 0;
        open.removeFromParent();
    });
    // Anchored by its top edge at height 0, the button hangs just below the panel.
    ok->anchor = {0.5, 1};
    panel->addChildAt(ok, {237, 0});
    return panel;
}

}  // namespace

void ShowLevelUp(Node& screen, int z) {
    if (!std::exchange(childData->levelUpPending, false)) return;
    // The shops save the balance without the level, so an unsaved level would pay again at the next start.
    childData->SaveAllData();
    screen.addChildAt(LevelUpPopup(), visibleArea().centre(), z);
}

}  // namespace mivu
