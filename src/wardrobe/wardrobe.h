#pragma once

#include "appearance/child_appearance.h"
#include "catalogue/appearance_slot.h"
#include "home/common/blink_timer.h"
#include "home/try_on/try_on_screen.h"

namespace mivu {

// The dressing screen: one child in the middle, and around it a tab for each category of its looks.
class Wardrobe : public TryOnScreen {
public:
    static engine::Ref<engine::Scene> createScene() { return engine::makeScene<Wardrobe>(); }

    void init() override;
    void update(float seconds) override;

private:
    struct Tab;

    static constexpr int kOpenEyeTicks = 16;

    // Asks which of the two children to dress.
    void WhichWardrobe();
    void startDressing(Child child);
    void addTabs();
    void Blink();

    void OnCategoryTab(const Tab& tab);
    void OnWardrobeBackButton();
    // Each puts back the dressed child's try-ons: of the other categories, or of all.
    void setPreviousAppearanceByMode();
    void setPreviousAppearanceByOwned();

    void onArrow(Step step) override;
    std::optional<Offer> currentOffer() const override;
    void saveWithoutTryOns() override;

    AppearanceSlot currentCategory = AppearanceSlot::HairColor;
    BlinkTimer blinkTimer{kOpenEyeTicks};
    ChildAppearance childAppearance;
};

}  // namespace mivu
