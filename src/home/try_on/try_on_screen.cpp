#include "home/try_on/try_on_screen.h"

#include "engine/services.h"
#include "home/common/back_button.h"
#include "home/common/message_popup.h"
#include "state/child_data.h"
#include "state/sound.h"

namespace mivu {
namespace {

using namespace engine;

constexpr int kBackButtonZ = 100;
constexpr int kPriceTagZ = 1000;

// From the edge of the screen to an arrow's inner side, in arrow widths.
constexpr float kArrowInset = 2.4F;

// The bar and the price tag are equally high, so the one lies on the other.
void standAtBottomCentre(Node& node) {
    node.anchor = {0.5, 0};
    node.position = visibleArea().at({0.5, 0}) + Vec2{0, node.size.height / 3};
}

}  // namespace

void TryOnScreen::showRoom() {
    discard(drawMainScenes.sceneRoot);
    if (const auto room = roomOf(childData->returnScene)) drawMainScenes.ShowRoom(*room);
    addChild(drawMainScenes.sceneRoot, 0);
}

void TryOnScreen::addMoneyBar(int z) {
    addChild(userInterface.moneyBar, z);
    userInterface.ShowMoney();
}

void TryOnScreen::addBackButton(std::function<void()> leave) {
    ClickThenAct(*addChild(makeBackButton(BackSpot::BottomLeft), kBackButtonZ), std::move(leave));
}

void TryOnScreen::addArrows(int z) {
    const Rect view = visibleArea();
    const auto infoBar = addChild(Sprite::create("UI/ShopUI/InfoBar.png"), z);
    standAtBottomCentre(*infoBar);
    // Where the screen crops the bottom, the arrows ride that much above the bar.
    const float y = infoBar->boundingBox().centre().y + view.bottom();

    const auto leftButton = clickButton("UI/ShopUI/Left_Button.png", [this] { onArrow(Step::Back); });
    leftButton->anchor = {1, 0.5};
    addChildAt(leftButton, {view.left() + leftButton->size.width * kArrowInset, y}, z);

    const auto rightButton = clickButton("UI/ShopUI/Right_Button.png", [this] { onArrow(Step::Forward); });
    rightButton->anchor = {0, 0.5};
    addChildAt(rightButton, {view.right() - rightButton->size.width * kArrowInset, y}, z);
}

void TryOnScreen::IsOwnedCheck() {
    discard(priceButton);
    const std::optional<Offer> offer = currentOffer();
    if (!offer) return;
    priceButton = addChild(clickButton(offer->picture, [this, offer] { onPriceTag(*offer); }), kPriceTagZ);
    standAtBottomCentre(*priceButton);
}

void TryOnScreen::onPriceTag(const Offer& offer) {
    if (!offer.take()) return NotEnoughMoneyPopup.showOn(*this);
    saveWithoutTryOns();
    IsOwnedCheck();
}

}  // namespace mivu
