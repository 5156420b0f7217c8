#pragma once

#include "catalogue/foods.h"
#include "home/rooms/humming_timer.h"
#include "home/rooms/room_screen.h"

namespace mivu {

// Where food is dragged from the three plates to the children's mouths.
class Kitchen : public RoomScreen {
public:
    static engine::Ref<engine::Scene> createScene() { return engine::makeScene<Kitchen>(); }

    void init() override;

private:
    struct Serving {
        size_t plate;
        const Food* food;
        engine::Ref<engine::Sprite> sprite;
    };

    void updateRoom() override;
    std::optional<EyeState> openEyes(Child child) const override { return humming.openEyes(child); }

    void Kitchen_Food();
    void dragFood();
    void dropFood();
    void swallow(Serving& serving);

    HummingTimer humming{*this, HummingTimer::Posture::Standing, fingerDown};
    std::vector<Serving> servings;  // in the order of the plates
};

}  // namespace mivu
