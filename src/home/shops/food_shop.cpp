/*
 * Builds the hub as a column of buttons, one for each entry of foodShops(). A tap on an open shop
 * goes through enter(), which notes the hub as returnScene and the shop as currentScene, then
 * replaces the scene. The handlers hold references into foodShops(), whose entries must outlive
 * the screen.
 */
#include "home/shops/food_shop.h"

#include "engine/services.h"
#include "home/common/user_interface.h"
#include "home/shops/food_shelves.h"
#include "state/child_data.h"
#include "state/sound.h"

namespace mivu {
namespace {

using namespace engine;

constexpr Vec2 kTopButton{384, 822};
constexpr float kButtonPitch = 185;

// Indexed by FoodShopId, so the scenes must stand in the order of its values.
constexpr EnumArray<FoodShopId, SceneCode, 4> kShopScenes{
    {SceneCode::SweetFoodShop, SceneCode::OrganicFoodShop, SceneCode::FastFoodShop,
     SceneCode::PotionFoodShop}};

void enter(FoodShopId shop) {
    childData->returnScene = SceneCode::FoodShop;
    childData->currentScene = kShopScenes[shop];
    replaceScene(FoodShelves::createScene(shop));
}

}  // namespace

Ref<Scene> FoodShop::createScene() {
    return makeScene<FoodShop>();
}

void FoodShop::init() {
    addChildAt(Sprite::create("UI/FoodShopScene/FoodShopScene_Background.png"), visibleArea().centre());

    Vec2 place = kTopButton;
    for (const FoodShopInfo& shop : foodShops()) {
        const auto button = addChildAt(clickButton(shop.buttonPicture(), [&shop] { enter(shop.id); }), place);
        // Reaching the lock level is enough: a shop with lockLevel 5 opens at level 5.
        button->enabled = shop.lockLevel == kNoLock || childData->level >= shop.lockLevel;
        if (!button->enabled) button->addChildAt(Sprite::create(shop.lockPicture()), button->size.centre());
        place.y -= kButtonPitch;
    }

    addChild(UserInterface().backButton);
}

}  // namespace mivu
