/*
 * Feeds touches to a SwipeReader and checks when it reports a direction, and which. Each swipe
 * goes through begin, move and take in that order, with one reader serving them all.
 */
#include "minigames/swipe.h"

#include <gtest/gtest.h>

#include "harness/game.h"

namespace mivu {
namespace {

TEST(SwipeReader, GivesOneDirectionATouchAndPrefersSideways) {
    const harness::Game game;
    constexpr double kShare = 0.05;  // 38.4 units
    // A way counts once it is longer than 38.4, and sideways is looked at first: {39, 200} is
    // Right although it goes much further up, while {38, -39} is Down because 38 falls short.
    const std::pair<engine::Vec2, Direction> swipes[] = {{{-39, 0}, Direction::Left},
                                                         {{39, 200}, Direction::Right},
                                                         {{38, -39}, Direction::Down},
                                                         {{0, 39}, Direction::Up}};
    const engine::Vec2 start{300, 400};
    SwipeReader reader;
    for (const auto& [way, direction] : swipes) {
        reader.begin(start);
        reader.move(start + engine::Vec2{38, -38});
        EXPECT_FALSE(reader.take(kShare));
        reader.move(start + way);
        EXPECT_EQ(reader.take(kShare), direction);
        // A swipe is handed out once, and the reader stays empty until begin() starts the next
        // touch.
        EXPECT_FALSE(reader.take(kShare));
    }
}

}  // namespace
}  // namespace mivu
