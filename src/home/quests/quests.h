#pragma once

#include "engine/scene.h"

namespace mivu {

// The five long-term goals, with a stamp on each that is done. Their prizes are paid where they are earned.
class Quests : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene() { return engine::makeScene<Quests>(); }

    void init() override;
};

}  // namespace mivu
