#pragma once

#include "home/rooms/humming_timer.h"
#include "home/rooms/room_screen.h"

namespace mivu {

// Where the children are petted, and where the mini-games start.
class Garden : public RoomScreen {
public:
    static engine::Ref<engine::Scene> createScene() { return engine::makeScene<Garden>(); }

    void init() override;

private:
    void updateRoom() override;
    std::optional<EyeState> openEyes(Child child) const override { return humming.openEyes(child); }

    void addGameButtons();
    void Hello();
    void Stroke();
    void StrokeGiggle();
    std::optional<Child> pettedChild() const;

    HummingTimer humming{*this, HummingTimer::Posture::Standing, fingerDown};
    size_t giggleToggle = 0;  // which of the two giggles comes next
};

}  // namespace mivu
