/*
 * Builds the reward pop-up with one button for each day. A press claims the day and then refreshes
 * that button alone. This is enough, because the other days were disabled before the claim and
 * stay so after it.
 */
#include "home/main_menu/reward_panel.h"

#include "catalogue/rewards.h"
#include "home/main_menu/daily_reward.h"
#include "state/child_data.h"
#include "state/sound.h"

namespace mivu {
namespace {

using namespace engine;

// Two rows of three and the last day alone below them, in the panel's own coordinates before it is
// scaled.
constexpr std::array<Vec2, kDailyRewards.size()> kDayPlaces{
    {{84, 410}, {198, 410}, {310, 410}, {84, 290}, {198, 290}, {310, 290}, {197, 165}}};
constexpr float kPanelScale = 1.2F;
constexpr float kOkY = 56;
constexpr int kDayZ = 1;
constexpr int kMarkZ = 2;
constexpr float kDisabledOpacity = 0.6F;

void showDayState(Button& button, int day) {
    button.enabled = canClaimDailyReward(day);
    button.opacity = button.enabled ? 1 : kDisabledOpacity;
    // The mark is added beside the button, not inside it, so the button must already have a
    // parent. A claimed day is disabled, so it cannot be pressed again to add a second mark.
    if (childData->dailyRewardClaimed[day])
        button.parent()->addChildAt(Sprite::create("UI/Coloring/selected.png"), button.position, kMarkZ);
}

void addDay(Node& panel, int day) {
    const std::string picture = "UI/MainMenu/DailyRewards/day" + std::to_string(day + 1) + ".png";
    Button& button = *panel.addChildAt(Button::create(picture), kDayPlaces[day], kDayZ);
    // The handler belongs to the button it refers to, so the reference is good for as long as the
    // handler exists.
    ClickThenAct(button, [&button, day] {
        claimDailyReward(day);
        showDayState(button, day);
    });
    showDayState(button, day);
}

}  // namespace

Ref<Node> makeRewardPanel(std::function<void()> close) {
    const auto panel = Sprite::create("UI/MainMenu/DailyRewards/bg.png");
    panel->scale = kPanelScale;
    panel->addChildAt(clickButton("UI/MainMenu/DailyRewards/ok.png", std::move(close)),
                      {panel->size.width / 2, kOkY});
    for (int day = 0; day < std::ssize(kDayPlaces); ++day) addDay(*panel, day);
    return panel;
}

}  // namespace mivu
