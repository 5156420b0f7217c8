#pragma once

#include "engine/scene.h"

namespace mivu {

// The hub between the kitchen and the four food shops: a button for each, locked below the shop's level.
class FoodShop : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene();

    void init() override;
};

}  // namespace mivu
