#pragma once

#include "catalogue/wheel_prizes.h"
#include "engine/scene.h"
#include "home/common/user_interface.h"

namespace mivu {

// The three wheels differ only in how a spin is come by.
enum class WheelKind {
    Video,  // never turns: its button plays the rewarded video, which leads to the free wheel
    Free,   // turns once, then gives way to the paid wheel
    Paid,
};

class WheelScreen : public engine::Layer {
public:
    explicit WheelScreen(WheelKind kind) : kind(kind) {}

    void init() override;
    void update(float seconds) override;
    void onBackground() override { finishSpin(); }

private:
    enum class Phase { Idle, Spinning, PrizeShown, Refusing };

    bool lacksCrystals() const;
    void spin();
    // Whatever interrupts a spin stops the wheel at once and shows the prize, which was given at the start.
    void finishSpin();
    void Reward();  // shows the prize
    void closePrize();
    void Cannot();
    void closePopup();
    void leave();

    const WheelKind kind;
    Phase phase = Phase::Idle;
    int spinAngle = 0;  // where the current spin stops, from 1 to 360
    struct {
        int gold = 0;
        int crystals = 0;
    } shownBalance;  // on the bar while the wheel turns: the balance before its prize
    UserInterface bar;
    engine::Ref<engine::Node> wheel;
    engine::Ref<engine::Node> popup;  // the prize or the refusal
};

template <WheelKind Kind>
struct Wheel {
    static engine::Ref<engine::Scene> createScene() { return engine::makeScene<WheelScreen>(Kind); }
};

using WheelOfFortune = Wheel<WheelKind::Video>;
using WheelOfFortune1 = Wheel<WheelKind::Free>;
using WheelOfFortune2 = Wheel<WheelKind::Paid>;

}  // namespace mivu
