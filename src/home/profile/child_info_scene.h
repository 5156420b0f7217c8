#pragma once

#include "catalogue/child_codes.h"
#include "engine/scene.h"
#include "home/common/user_interface.h"

namespace mivu {

// The profile: a card for each child, on which a crystal buys a new name or another gender.
class ChildInfoScene : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene() { return engine::makeScene<ChildInfoScene>(); }

    void init() override;
    void update(float seconds) override;

private:
    void addCard(Child child);
    void refresh();
    void ChangeName(Child child);
    void ChangeGender(Child child);
    // An empty panel. Its OK saves and closes it once `mayClose` agrees.
    void openPanel(std::function<bool()> mayClose);

    UserInterface bar;
    PerChild<engine::Ref<engine::Label>> nameLabels;
    engine::Ref<engine::Sprite> actionPanel;  // null while none is open
    bool nameBought = false;                  // on the rename panel that is open
};

}  // namespace mivu
