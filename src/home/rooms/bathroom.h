#pragma once

#include "home/rooms/room_screen.h"

namespace mivu {

// Where the children are soaped and rinsed, in their play suits and swimming things.
class Bathroom : public RoomScreen {
public:
    static engine::Ref<engine::Scene> createScene() { return engine::makeScene<Bathroom>(); }

    void init() override;

private:
    void updateRoom() override;
    std::optional<EyeState> openEyes(Child child) const override;

    void drawBathers();
    void addSoap();
    bool isSoapHeld() const;
    void SoapBubbles();
    void addBubble(Child child);
    void wash();
    int bubbleCount() const { return bubblesOn[Child::First] + bubblesOn[Child::Second]; }

    engine::Ref<engine::Node> soap;
    engine::Vec2 soapRest;
    engine::Ref<engine::Node> bubbles;  // those on both children
    PerChild<int> bubblesOn;
    PerChild<int> bubblePicture;  // the next one, from 0
};

}  // namespace mivu
