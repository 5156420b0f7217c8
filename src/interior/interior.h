#pragma once

#include "home/try_on/try_on_screen.h"

namespace mivu {

// The editor of one room's furnishings, with a button for each of its slots.
class Interior : public TryOnScreen {
public:
    static engine::Ref<engine::Scene> createScene() { return engine::makeScene<Interior>(); }

    void init() override;
    void update(float seconds) override;

private:
    void addSlotButtons();

    void OnSlotButton(InteriorSlot slot);
    void OnInteriorBackButton();
    // Each puts back what the room shows but the player has not bought: in the other slots, or in all.
    void setPreviousInteriorByMode();
    void setPreviousInteriorByOwned();

    void onArrow(Step step) override;
    std::optional<Offer> currentOffer() const override;
    void saveWithoutTryOns() override;

    std::optional<Room> room;
    std::optional<InteriorSlot> currentSlot;  // none until a slot's button is pressed
};

}  // namespace mivu
