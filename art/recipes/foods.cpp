#include "recipes/foods.h"

#include "recipes/recipes.h"

namespace art {
namespace {

constexpr double kSide = 120;
constexpr double kScale = 1.08;
// From a drawing's centre to the outside of its lowest outline.
constexpr double kFoot = 53.5;

}  // namespace

Svg foodDrawing(const mivu::Food& food) {
    return Svg::load("parts/foods.svg").part(food.name);
}

// A food stands on its plate by the picture's lower edge.
void orderFoods(Bakery& bakery) {
    const std::string standing = translate(kSide / 2, kSide - kFoot * kScale, kScale);
    for (const mivu::Food& food : mivu::foods())
        bakery.picture(food.picture(), Svg::blank(kSide, kSide).place(foodDrawing(food), standing));
}

}  // namespace art
