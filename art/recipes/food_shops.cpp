/*
 * Draws a button for each food and a stall for each food shop, with a lock picture for shops that
 * open at a level. All of it is driven by the catalogue's foods and shops, and a shop's colour is
 * shared by its stall and the buttons of its foods.
 */
#include <algorithm>

#include "catalogue/enum_array.h"
#include "recipes/button.h"
#include "recipes/foods.h"
#include "recipes/palette.h"
#include "recipes/recipes.h"

namespace art {
namespace {

using mivu::Food;
using mivu::FoodShopInfo;

// Indexed by shop id, so the order must follow the ids.
constexpr mivu::EnumArray<mivu::FoodShopId, const char*, 4> kShopColours{
    {palette::kPink, palette::kGrass, palette::kPeach, palette::kLilac}};

constexpr const char* kTemplateAwning = palette::kPeach;
constexpr const char* kTemplateStallWall = "#ffe3c7";

// Where a stall shows its shop's foods.
constexpr double kFirstGoodX = 68;
constexpr double kGoodsPitch = 69;
constexpr double kGoodsY = 103;
constexpr double kGoodsScale = 0.7;

// Tells which need the food raises, or that it raises them all, and by how much.
void showEffect(Svg& card, const mivu::FoodEffect& effect) {
    using Gain = std::pair<const char*, int>;
    const Gain gains[] = {{"mood", effect.mood},
                          {"hunger", effect.hunger},
                          {"hygiene", effect.hygiene},
                          {"energy", effect.energy}};
    // On a tie the first row wins. With hunger 20 and the rest 0, the card reads +20 beside the
    // hunger icon.
    const auto [need, gain] = std::ranges::max(gains, {}, &Gain::second);
    card.setText("gain", "+" + std::to_string(gain));
    // A need left at zero means that the food does not raise them all, so the icon of the
    // strongest need replaces the sign for all needs. If no gain is zero, that sign stays and the
    // number is the largest gain.
    if (std::ranges::count(gains, 0, &Gain::second) > 0)
        card.remove("all-needs").place(sharedIcon(need), "", "one-need");
}

Svg itemButton(const Food& food) {
    Svg card = Svg::load("templates/food_shop/item.svg");
    card.place(buttonFace(card.width(), card.height(), kShopColours[food.shop]), "", "face");
    card.place(foodDrawing(food), "", "food");
    card.place(currencyIcon(food.price.currency), "", "currency");
    card.setText("price", std::to_string(food.price.amount));
    showEffect(card, food.effect);
    return card;
}

Svg stall(const FoodShopInfo& shop) {
    const std::string colour = kShopColours[shop.id];
    Svg drawing = Svg::load("templates/food_shop/stall.svg");
    // The foods are placed after this, so that those with the template's colours keep them.
    drawing.recolour({{kTemplateAwning, colour}, {kTemplateStallWall, mix(colour, palette::kWhite, 0.45)}});
    for (const Food& food : mivu::foods()) {
        if (food.shop != shop.id) continue;
        // A food at place 2 stands at x = 68 + 2 * 69 = 206.
        drawing.place(foodDrawing(food),
                      translate(kFirstGoodX + kGoodsPitch * food.place, kGoodsY, kGoodsScale), "goods");
    }
    return drawing;
}

}  // namespace

void orderFoodShops(Bakery& bakery) {
    for (const Food& food : mivu::foods()) bakery.picture(food.buttonPicture(), itemButton(food));
    for (const FoodShopInfo& shop : mivu::foodShops()) {
        bakery.picture(shop.buttonPicture(), stall(shop));
        // A shop that is open from the start has no lock picture to order.
        if (shop.lockLevel == mivu::kNoLock) continue;
        bakery.picture(
            shop.lockPicture(),
            Svg::load("templates/food_shop/lock.svg").setText("level", std::to_string(shop.lockLevel)));
    }
}

}  // namespace art
