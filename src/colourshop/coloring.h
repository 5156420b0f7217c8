#pragma once

#include <array>

#include "catalogue/child_codes.h"
#include "catalogue/garments.h"
#include "engine/scene.h"
#include "home/common/user_interface.h"

namespace mivu {

// The clothes colour shop: pages of garments in one child's colours. Each garment opens its ColorPanel.
class Coloring : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene();

    void init() override;
    void update(float seconds) override;

private:
    void drawPage();
    void turnPage(int step);
    // Shows `currentChild`, on the page and on the switch.
    void cSwitch();
    void changeColor(Garment garment);
    void enableControls(bool enabled);

    int currentPage = 1;
    Child currentChild = Child::First;

    UserInterface userInterface;
    std::array<engine::Ref<engine::Button>, kItemsPerPage> itemButtons;
    engine::Ref<engine::Sprite> pagePicture;
    engine::Ref<engine::Button> leftArrow;
    engine::Ref<engine::Button> rightArrow;
    engine::Ref<engine::Button> childSwitch;
    engine::Ref<engine::Button> shopBackButton;
};

}  // namespace mivu
