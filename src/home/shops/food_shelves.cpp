/*
 * Puts up buttons for the foods of one shop and sells them. A tap leads to buy(), which takes the
 * money and fills a plate in childData. The bar needs no word of it, since update() shows the
 * money anew each frame.
 */
#include "home/shops/food_shelves.h"

#include "engine/services.h"
#include "home/common/message_popup.h"
#include "state/child_data.h"
#include "state/sound.h"

namespace mivu {
namespace {

using namespace engine;

constexpr Vec2 kPlaces[kFoodsPerShop] = {{170, 756}, {167, 568}, {170, 388},
                                         {598, 756}, {598, 572}, {598, 388}};

constexpr int kBackButtonZ = 1000;
constexpr int kMoneyBarZ = 1100;

}  // namespace

Ref<Scene> FoodShelves::createScene(FoodShopId shop) {
    return makeScene<FoodShelves>(shop);
}

void FoodShelves::init() {
    addChildAt(Sprite::create("UI/FoodShopScene/ShopBackground.png"), visibleArea().centre());
    for (const Food& food : foods()) {
        if (food.shop != shop) continue;
        // The handler keeps a reference to the food, so the list from foods() has to outlive the
        // screen. food.place must lie from 0 to 5.
        addChildAt(clickButton(food.buttonPicture(), [this, &food] { buy(food); }), kPlaces[food.place]);
    }

    addChild(bar.backButton, kBackButtonZ);
    const float margin = bar.moneyBar->size.height / 10;
    bar.moneyBar->anchor = {1, 0};
    addChildAt(bar.moneyBar, visibleArea().at({1, 0}) + Vec2{-margin, margin}, kMoneyBarZ);
    bar.ShowMoney();
    scheduleUpdate();
}

void FoodShelves::update(float /*seconds*/) {
    bar.ShowMoney();
}

// Nothing is saved here: Back saves, and so does going to the background.
void FoodShelves::buy(const Food& food) {
    // The plate is looked for before paying, so a full kitchen costs nothing. With neither plate
    // nor money, the popup is the one about money.
    int* plate = childData->emptyPlate();
    if (plate && childData->pay(food.price)) {
        *plate = static_cast<int>(food.id);
        return;
    }
    (childData->canAfford(food.price) ? FullPlatesPopup : NotEnoughMoneyPopup).showOn(*this);
}

}  // namespace mivu
