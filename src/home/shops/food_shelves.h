#pragma once

#include "catalogue/foods.h"
#include "engine/scene.h"
#include "home/common/user_interface.h"

namespace mivu {

// The inside of any of the four food shops. What is bought goes to the first empty plate in the kitchen.
class FoodShelves : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene(FoodShopId shop);

    explicit FoodShelves(FoodShopId shop) : shop(shop) {}

    void init() override;
    void update(float seconds) override;

private:
    void buy(const Food& food);

    const FoodShopId shop;
    UserInterface bar;
};

}  // namespace mivu
