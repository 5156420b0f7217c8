#pragma once

#include "engine/scene.h"

namespace mivu {

// One of the four pages that follow the first child's creation. The last leads to the garden.
class TutorialPage : public engine::Layer {
public:
    // Pages count from 1.
    explicit TutorialPage(int page) : page(page) {}

    void init() override;

private:
    void turnPage() const;

    int page;
};

// The way in: the first page.
struct Tutorial2 {
    static engine::Ref<engine::Scene> createScene();
};

}  // namespace mivu
