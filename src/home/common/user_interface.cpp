/*
 * Builds the pieces of the in-room bar once and then refreshes their values from `childData`. The
 * constructor works in a fixed order, because the level badge and the quests button take
 * measurements from the money bar. One table with a row for each room drives the tabs, both when
 * they are built and when their bars and labels are refreshed. The refresh methods write only to
 * nodes that exist already, so after construction they can be called in any order.
 */
#include "home/common/user_interface.h"

#include <algorithm>

#include "engine/services.h"
#include "home/common/back_button.h"
#include "home/common/bar_handlers.h"
#include "state/sound.h"
#include "state/text.h"

namespace mivu {
namespace {

using namespace engine;

struct RoomTabInfo {
    Room room;
    const char* name;
    // A pointer to member lets one loop read a different need for each room:
    // `childData->*info.need` is the mood for the Garden row and the hunger for the Kitchen row.
    int ChildData::*need;
    float x;  // in visible widths
    float anchorX;
    float barAnchorY;  // the bar is turned, so this centres it sideways
};

// The rows run from right to left on the screen. The anchors spread the tabs further than `x`
// alone: 0.2 leaves most of the Garden button to the right of its point, and 0.65 leaves most of
// the Bedroom button to the left.
constexpr RoomTabInfo kRoomTabs[] = {
    {Room::Garden, "Garden", &ChildData::mood, 5.0F / 6, 0.2F, 0.17F},
    {Room::Kitchen, "Kitchen", &ChildData::hunger, 2.0F / 3, 0.35F, 0.34F},
    {Room::Bathroom, "Bathroom", &ChildData::hygiene, 1.0F / 2, 0.5F, 0.5F},
    {Room::Bedroom, "Bedroom", &ChildData::energy, 1.0F / 3, 0.65F, 0.67F},
};

constexpr int kLabelZ = 100;
// Within the badge the front picture covers the progress bar, and the round button covers both, so
// these three must keep their order.
constexpr int kExpBarZ = 998;
constexpr int kLevelBarFrontZ = 999;
constexpr int kLevelCircleZ = 1000;

constexpr Colour kGoldColour{255, 215, 0};
constexpr Colour kCrystalColour{0, 173, 239};
constexpr float kAmountWidth = 160;

Ref<Label> addLabel(Node& parent, Vec2 at, float fontSize, Colour colour = kWhite) {
    return parent.addChildAt(Label::create("", {kCooperFont, fontSize, colour}), at, kLabelZ);
}

// A meal or the clock can leave a need out of range until the next frame.
int shownNeed(const RoomTabInfo& info) {
    // Only the shown value is clamped, and the stored need stays as it is: -3 is shown as 0.
    return std::clamp(childData->*info.need, 0, kFullNeed);
}

// Longer amounts are set smaller.
void showAmount(Label& label, int amount) {
    // As unsigned, a negative amount turns into a huge one and gets the smallest size. So 9,999 is
    // set at 48, 10,000 at 40, and both 100,000 and -5 at 36.
    const auto value = static_cast<unsigned>(amount);
    TextStyle style = label.style();
    style.size = value < 10'000 ? 48 : value < 100'000 ? 40 : 36;
    // The style is set again only when the amount crosses one of the size limits, so a refresh in
    // every frame usually changes just the text.
    if (style.size != label.style().size) label.setStyle(style);
    label.setText(std::to_string(amount));
}

}  // namespace

UserInterface::UserInterface() {
    preloadEffect(kClickSound);
    makeRoomTabs();
    makeSideButtons();
    // Has to come before the level badge and the quests button: both read `moneyBar->size`, and
    // `moneyBar` is not set until this call.
    makeMoneyBar();
    makeLevelBadge();

    questsButton = clickButton("UI/Main/Quests_Button.png", OnQuestsButton);
    questsButton->anchor = {0.19, 1};
    // The anchor's y of 1 hangs the button from this point, so its top edge is 1.3 money bar
    // heights below the top of the visible area.
    questsButton->position = visibleArea().at({0, 1}) + moneyBar->size.at({0.2, -1.3});

    backButton = makeBackButton(BackSpot::BottomRow);
    ClickThenAct(*backButton, OnBackButton);
}

void UserInterface::makeRoomTabs() {
    for (const RoomTabInfo& info : kRoomTabs) {
        // Bound by reference, so the assignments below fill the entry in `roomTabs` itself.
        auto& [button, back, needBar, needLabel] = roomTabs[info.room];
        const std::string picture = std::string("UI/Main/") + info.name + "_Button";
        button = Button::create(picture + ".png", picture + "Selected.png");
        ClickThenAct(*button, [room = info.room] { OnRoomButton(room); });
        needLabel = addLabel(*button, {48, 16}, 20);

        back = Sprite::create("UI/Main/MainBackground_Button.png");
        // The button and its background share an anchor here and a position below, which keeps
        // them aligned. The turned bar needs an anchor of its own.
        back->anchor = button->anchor = {info.anchorX, 0.4};

        // Stood on its right end, so that it fills upwards.
        needBar = LoadingBar::create("UI/Main/StatusBar.png", 0, LoadingBar::From::Right);
        needBar->rotation = 90;
        needBar->anchor = {0.6, info.barAnchorY};

        // The point is half a button's height above the bottom edge and the anchor is at 0.4 of
        // the height, which leaves a gap of a tenth of the height below the button.
        button->position = visibleArea().at({info.x, 0}) + button->size.at({0, 0.5});
        back->position = needBar->position = button->position;
    }
}

void UserInterface::makeSideButtons() {
    const auto sideButton = [](const char* picture, void (*act)(), float heightsAboveMiddle) {
        auto button = clickButton(picture, act);
        // Each offset is in the button's own size, so 1.5, 0 and -1.5 leave half a height between
        // neighbours if the pictures are equally tall.
        button->position = visibleArea().at({1, 0.5}) + button->size.at({-0.5, heightsAboveMiddle});
        return button;
    };
    interiorButton = sideButton("UI/Main/Interior_Button.png", OnInteriorButton, 1.5);
    wardrobeButton = sideButton("UI/Main/Wardrobe_Button.png", OnWardrobeButton, 0);
    coloringButton = sideButton("UI/Main/Coloring_Button.png", OnColoringButton, -1.5);
}

void UserInterface::makeMoneyBar() {
    moneyBar = Button::create("UI/Main/MoneyBar.png", "UI/Main/MoneyBarOn.png");
    const float margin = moneyBar->size.height / 10;
    moneyBar->anchor = {1, 1};
    moneyBar->position = visibleArea().at({1, 1}) - Vec2{margin, margin};
    // Gold sits in the middle of the bar's upper half, and crystals in the middle of the lower
    // half.
    goldLabel = addLabel(*moneyBar, moneyBar->size.at({0.375, 0.75}), 48, kGoldColour);
    crystalLabel = addLabel(*moneyBar, moneyBar->size.at({0.375, 0.25}), 48, kCrystalColour);
    goldLabel->shrinkToFit(kAmountWidth);
    crystalLabel->shrinkToFit(kAmountWidth);
}

void UserInterface::makeLevelBadge() {
    levelBarBack = Sprite::create("UI/Main/LevelBarBack.png");
    const float margin = moneyBar->size.height / 5;
    levelBarBack->anchor = {0, 1};
    levelBarBack->position = visibleArea().at({0, 1}) + Vec2{margin, -margin};

    const Vec2 centre = levelBarBack->size.centre();
    expBar = levelBarBack->addChildAt(LoadingBar::create("UI/Main/LevelBarProgress.png"), centre, kExpBarZ);
    // Turned the opposite way to the need bars, so this one stands on its left end.
    expBar->rotation = -90;
    levelBarBack->addChildAt(Sprite::create("UI/Main/LevelBarFront.png"), centre, kLevelBarFrontZ);

    // No field refers to this button. The badge keeps it as a child.
    const auto levelCircleButton =
        Button::create("UI/Main/LevelBarCircle.png", "UI/Main/LevelBarCircleOn.png");
    ClickThenAct(*levelCircleButton, OnLevelCircleButton);
    levelBarBack->addChildAt(levelCircleButton, centre, kLevelCircleZ);
    levelLabel = addLabel(*levelCircleButton, levelCircleButton->size.centre(), 33);
    levelLabel->anchor = {0.55, 0.5};
}

void UserInterface::UpdateStatBars() {
    for (const RoomTabInfo& info : kRoomTabs)
        roomTabs[info.room].needBar->percent = static_cast<float>(shownNeed(info));
}

void UserInterface::SetStatsPercentBars() {
    for (const RoomTabInfo& info : kRoomTabs)
        roomTabs[info.room].needLabel->setText(std::to_string(shownNeed(info)));
}

void UserInterface::SetExpBar() {
    levelLabel->setText(std::to_string(childData->level));
    // Run before `expPercent` is read, so that the bar shows the current experience and not an
    // earlier result.
    childData->ExpPercentCalc();
    expBar->percent = static_cast<float>(childData->expPercent);
}

// The overload that ran last decides what is seen, so a screen that shows other amounts must not
// also call this one in every frame.
void UserInterface::ShowMoney() {
    ShowMoney(childData->money, childData->crystals);
}

void UserInterface::ShowMoney(int gold, int crystals) {
    showAmount(*goldLabel, gold);
    showAmount(*crystalLabel, crystals);
}

}  // namespace mivu
