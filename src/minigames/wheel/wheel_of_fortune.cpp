/*
 * Runs a prize wheel screen of three kinds, where the video's reward opens the free wheel and
 * closing the free wheel's prize opens the paid one. A spin is settled in spin() before anything
 * moves: the cost is taken, the angle drawn, the prize given and all of it saved. The turning and
 * the popup only show that result, so finishSpin() can cut them short without changing the
 * outcome. The phase keeps a second spin from starting until the popup of the first is closed.
 */
#include "minigames/wheel/wheel_of_fortune.h"

#include "engine/action.h"
#include "engine/backend/ad_kit.h"
#include "engine/services.h"
#include "home/common/back_button.h"
#include "state/game_controller.h"
#include "state/screens.h"
#include "state/text.h"

namespace mivu {
namespace {

using namespace engine;

constexpr double kTurnSeconds = 5;
// One second longer than the turn, so the wheel rests before the popup appears.
constexpr double kPrizeDelay = 6;

constexpr Vec2 kWheelAt{384, 568};
constexpr Vec2 kPointerAt{384, 809};
constexpr Vec2 kButtonAt{384, 191};

constexpr int kBackgroundZ = -1;
constexpr int kPointerZ = 1;
constexpr int kButtonZ = 5;
constexpr int kPrizeZ = 100;
constexpr int kRefusalZ = 120;
constexpr int kBarZ = 1000;

constexpr EnumArray<WheelKind, const char*, 3> kButtonNames{{"WatchForSpin", "FreeSpin", "SpinButton"}};

class IMListener : public AdListener {
    void reward(const std::string& /*placement*/) override {
        childData->setSpin();
        childData->addCrystals(kVideoCrystals);
        // Saved before the free wheel opens, so the spin and the crystals are not lost if the game
        // ends there.
        childData->SaveAllData();
        replaceScene(WheelOfFortune1::createScene());
    }
};

Ref<Sprite> wheelSprite(const char* name) {
    return Sprite::create(wheelPicture(name));
}

void give(const WheelPrize& prize) {
    if (prize.food != FoodId::None) {
        // Food is dropped when no plate is empty; spin() refuses to start in that case.
        if (int* plate = childData->emptyPlate()) *plate = static_cast<int>(prize.food);
    } else if (prize.treasure.currency == Currency::Gold) {
        childData->addGold(prize.treasure.amount);
    } else {
        childData->addCrystals(prize.treasure.amount);
    }
}

}  // namespace

void WheelScreen::init() {
    seedRandomFromClock();
    addChildAt(wheelSprite("Background"), visibleArea().centre(), kBackgroundZ);
    wheel = addChildAt(wheelSprite("Wheel"), kWheelAt);
    addChildAt(wheelSprite("Pointer"), kPointerAt, kPointerZ);

    const auto button = addChildAt(Button::create(wheelPicture(kButtonNames[kind])), kButtonAt, kButtonZ);
    if (kind == WheelKind::Video) {
        adKit().setListener(std::make_shared<IMListener>());
        button->onTap = [] { adKit().show(kRewardedVideo); };
    } else {
        button->onTap = [this] { spin(); };
    }

    addChild(makeBackButton(BackSpot::Bottom), kBarZ)->onTap = [this] { leave(); };
    addChild(bar.moneyBar, kBarZ);
    bar.ShowMoney();
    scheduleUpdate();
}

void WheelScreen::update(float /*seconds*/) {
    if (phase == Phase::Spinning) return bar.ShowMoney(shownBalance.gold, shownBalance.crystals);
    bar.ShowMoney();
}

bool WheelScreen::lacksCrystals() const {
    return kind == WheelKind::Paid && childData->crystals < kSpinPrice.amount;
}

void WheelScreen::spin() {
    if (phase != Phase::Idle) return;
    // The plate is checked before paying, so a refusal for full plates costs nothing.
    if (!childData->emptyPlate() || (kind == WheelKind::Paid && !childData->pay(kSpinPrice))) return Cannot();
    if (kind == WheelKind::Free) childData->spinEarned = false;

    spinAngle = randomNumbers().below(kFullTurn) + 1;
    // The prize is saved with the cost, so that no way of ending the process keeps one without the other.
    // The bar goes on showing the balance without it until the wheel stops.
    shownBalance = {childData->money, childData->crystals};
    give(wheelPrizeAt(spinAngle));
    childData->SaveAllData();

    // The extra full turn makes even a small angle a visible spin: 90 turns the wheel by 450
    // degrees and leaves it as 90 would.
    wheel->runAction(rotateBy(kTurnSeconds, static_cast<float>(spinAngle + kFullTurn)));
    phase = Phase::Spinning;
    scheduleOnce(&WheelScreen::Reward, kPrizeDelay);
}

void WheelScreen::finishSpin() {
    if (phase != Phase::Spinning) return;
    // Without this the pending Reward() would still run and open a second popup.
    unschedule(&WheelScreen::Reward);
    wheel->stopAllActions();
    wheel->rotation = static_cast<float>(spinAngle);
    Reward();
}

void WheelScreen::Reward() {
    // Looked up by the same angle as in spin(), so the prize shown is the one given.
    const WheelPrize& prize = wheelPrizeAt(spinAngle);
    phase = Phase::PrizeShown;
    popup = addChildAt(wheelSprite("PrizeBG"), visibleArea().centre(), kPrizeZ);
    popup->addChildAt(wheelSprite(prize.name), {277, 277});
    popup->addChildAt(Button::create(wheelPicture("Ok")), {277, 83})->onTap = [this] { closePrize(); };
}

void WheelScreen::closePrize() {
    // rotateBy() adds to the present rotation, so the next spin has to begin at 0 to stop at its
    // own spinAngle.
    wheel->rotation = 0;
    closePopup();
    if (kind == WheelKind::Free) replaceScene(WheelOfFortune2::createScene());
}

void WheelScreen::Cannot() {
    const auto refusal = Button::create(wheelPicture("Cannot"));
    refusal->onTap = [this] { closePopup(); };
    // Both reasons are tested afresh, so one refusal can show the two notes together.
    if (lacksCrystals())
        refusal->addChildAt(wheelSprite(localized("NotEnoughCrystals", "NotEnoughCrystalsRU")), {254, 266});
    if (!childData->emptyPlate())
        refusal->addChildAt(wheelSprite(localized("FullPlates", "FullPlatesRU")), {255, 185});

    phase = Phase::Refusing;
    popup = addChildAt(refusal, visibleArea().centre(), kRefusalZ);
}

void WheelScreen::closePopup() {
    discard(popup);
    phase = Phase::Idle;
}

void WheelScreen::leave() {
    finishSpin();
    childData->SaveAllData();
    openScreen(Screen::Garden);
}

}  // namespace mivu
