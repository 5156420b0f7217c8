#pragma once

#include <map>
#include <set>

#include "robustness/seeds.h"

namespace robustness {

// A player with no plan. It prefers the buttons that it has tapped least, and so gets everywhere.
class Monkey {
public:
    Monkey(harness::Game& game, Dice& dice) : game(game), dice(dice) {}

    // One thing with a finger or the keyboard, or a pause.
    void touch();
    // Taps a button that does not lead back.
    void browse();
    // One thing that happens to a device: the background, a jump of the clock, a restart or a kill.
    void disturb();

    // By touches alone. Both throw at a dead end.
    void leaveScreen();
    void goHome();

    int frames = 0;
    std::set<std::string> screensSeen;

private:
    enum class Aim { Explore, Stay, Leave };

    void step(int count = 1);
    void finishTouch(engine::Vec2 point);
    void tapAt(engine::Vec2 point);
    void tapButton(Aim aim);
    void drag();
    void type();
    void jumpClock();
    void struggleUntil(const std::function<bool()>& isOut);

    // What takes touches now: the dialog, or else the scene.
    std::vector<engine::Ref<engine::Node>> frontNodes() const;
    float appealOf(const engine::Node& node, Aim aim);
    engine::Vec2 anyPoint();

    harness::Game& game;
    Dice& dice;
    std::map<std::string, int> taps;  // by picture
    std::string screen;
    int arrivedAt = 0;  // the frame in which that screen came
};

}  // namespace robustness
