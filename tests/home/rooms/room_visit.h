#pragma once

#include <gmock/gmock.h>

#include "harness/game.h"

namespace harness {

// The bodies of the test family, whose skins tell the two apart.
inline std::string miaIn(const std::string& pose) {
    return pose + "_Body1.png";
}
inline std::string leoIn(const std::string& pose) {
    return pose + "_Body3.png";
}

// A game that has just entered a room, with the day's greeting already said.
class RoomVisit : public Game {
public:
    explicit RoomVisit(mivu::Room room, const Family& family = {}, const Setup& setup = {})
        : Game(family, setup) {
        mivu::childData->greetingPending = false;
        enter(room);
    }

    // Enters anew, so that the room starts from what the test has changed.
    void enter(mivu::Room room) { open(mivu::screenOf(room)); }

    // Puts the finger down and moves it, and keeps it there.
    void hold(engine::Vec2 from, engine::Vec2 to) {
        press(from);
        moveTo(to, 8);
    }

    bool drawsOver(std::string_view upper, std::string_view lower) const {
        const std::vector<engine::Ref<engine::Node>> shown = nodes();
        return std::ranges::find(shown, get(upper)) > std::ranges::find(shown, get(lower));
    }
};

}  // namespace harness
