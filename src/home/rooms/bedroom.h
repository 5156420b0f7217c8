#pragma once

#include "home/rooms/humming_timer.h"
#include "home/rooms/room_screen.h"

namespace mivu {

// Where the children sit on the bed, and sleep while the light is off.
class Bedroom : public RoomScreen {
public:
    static engine::Ref<engine::Scene> createScene() { return engine::makeScene<Bedroom>(); }

    Bedroom();

    void init() override;
    // Only its buttons can be touched.
    bool onTouchBegan(engine::Vec2 /*point*/) override { return false; }

private:
    void updateRoom() override;
    std::optional<EyeState> openEyes(Child child) const override;

    void ShowBedroom_Bed();
    void ShowBedroom_SleepingState();

    HummingTimer humming{*this, HummingTimer::Posture::Sitting, fingerDown};
    engine::Ref<engine::Sprite> bedSprite;
    engine::Ref<engine::Sprite> sleepOverlay;
};

}  // namespace mivu
