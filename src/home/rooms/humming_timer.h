#pragma once

#include "home/common/child_on_screen.h"

namespace mivu {

// What the children do when they are left alone: every 15 s they hum, or cry if they are unhappy, and make
// a face to match for a few seconds. In between they rest.
class HummingTimer {
public:
    // Sitting children make their faces only when their voices are heard. So does a standing second child.
    enum class Posture { Standing, Sitting };

    // The steps run on `room`. None begins anything while `fingerDown` is set or the children sleep.
    HummingTimer(engine::Node& room, Posture posture, const bool& fingerDown);

    // With sound off now there are no voices for the whole visit.
    void start();

    // Gives every child the face that follows a timed one, to begin a visit with.
    void settle();
    // Gives pose and mouth by the needs to each child that is making no timed face. The eyes are the blink's.
    void rest() const;
    // The eyes between blinks; none while the finger is down.
    std::optional<EyeState> openEyes(Child child) const;

private:
    void Humming(Child child);
    void Cry(Child child);
    void stopCry(Child child);

    engine::Node& room;
    const Posture posture;
    const bool& fingerDown;
    PerChild<bool> faceTimerBusy;
};

}  // namespace mivu
