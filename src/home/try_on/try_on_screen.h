#pragma once

#include "engine/scene.h"
#include "home/common/user_interface.h"
#include "home/scenery/draw_main_scenes.h"
#include "home/try_on/offer.h"
#include "home/try_on/stepper.h"

namespace mivu {

// What the wardrobe and the interior editor share. Both try things on by writing them into the game state,
// step through them with two arrows, and put a price tag on whatever is shown but not owned.
class TryOnScreen : public engine::Layer {
public:
    // Going to the background has put the try-on back, so its tag must go too.
    void onForeground() override { IsOwnedCheck(); }

protected:
    // Draws the room that the player came from, in place of the last drawing.
    void showRoom();
    void addMoneyBar(int z);
    void addBackButton(std::function<void()> leave);
    // The bar at the bottom, with an arrow at each end.
    void addArrows(int z);
    // Brings the price tag up to date with the current offer.
    void IsOwnedCheck();

    virtual void onArrow(Step step) = 0;
    virtual std::optional<Offer> currentOffer() const = 0;
    // Saves what the screen changes, as it would be after leaving. The try-ons stay on the screen.
    virtual void saveWithoutTryOns() = 0;

    UserInterface userInterface;

private:
    void onPriceTag(const Offer& offer);

    DrawMainScenes drawMainScenes;
    engine::Ref<engine::Button> priceButton;
};

}  // namespace mivu
