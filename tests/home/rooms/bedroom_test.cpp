/*
 * Checks how the bedroom puts the children to sleep and wakes them, where they sit, and what sleep
 * rules out in the other rooms. The tests tap the switch or the lamp, then compare saved values,
 * sounds and drawing order. Sleep belongs to the shared childData and not to one visit, so it
 * lasts when another room is entered, and two of the tests depend on that.
 */
#include "home/profile/child_info_scene.h"
#include "home/try_on/try_on_screen.h"
#include "room_visit.h"

namespace mivu {
namespace {

using namespace harness;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kOverlay = "Bedroom_SleepingState.png";

TEST(Bedroom, TheSwitchAndTheLampPutTheChildrenToSleepAndWakeThem) {
    for (const auto& [children, bed] : {std::pair{1, "Sleeping/1.png"}, {2, "Sleeping/Two/1.png"}}) {
        SCOPED_TRACE(bed);
        RoomVisit game(Room::Bedroom, {.children = children});
        game.tap("Light_Button.png");
        EXPECT_EQ(game.saved("BS"), 2);
        EXPECT_FALSE(game.shows(miaIn("BaseSitting")) || game.shows(leoIn("BaseSitting")));
        // To dim the bed the overlay has to be drawn later, which drawsOver reads from the order
        // of the nodes.
        EXPECT_TRUE(game.drawsOver(kOverlay, bed));
        EXPECT_TRUE(game.drawsOver("MainBackground_Button.png", kOverlay)) << "the bar stays bright";

        game.tap("Bedroom_Lamp/1.png");
        EXPECT_EQ(game.saved("BS"), 1);
        EXPECT_FALSE(game.shows(kOverlay) || game.shows(bed));
        EXPECT_TRUE(game.drawsOver(miaIn("BaseSitting"), "Bedroom_Bed/1.png"));
        // The list covers both taps and must hold exactly one entry, so only one of the two may
        // click.
        EXPECT_THAT(game.audio.effects, ElementsAre("Audio/SwitchSound.wav"));
    }
}

TEST(Bedroom, TheSleepersStayOnTheBedroomScreenWhenAChildIsDressedOrRenamed) {
    RoomVisit game(Room::Bedroom, {.children = 2});
    game.tap("Light_Button.png");
    const auto showsSleepers = [&] {
        return game.shows(kOverlay) || game.shows("Sleeping/1.png") || game.shows("Sleeping/Two/1.png");
    };
    // Without this, the check in the loop that no sleepers show could pass merely because nobody
    // had gone to sleep.
    ASSERT_TRUE(showsSleepers());
    for (const char* button : {"Wardrobe_Button.png", "Interior_Button.png", "LevelBarCircle.png"}) {
        SCOPED_TRACE(button);
        // The button before led to another screen, so each pass returns to the bedroom, where the
        // children are still asleep.
        game.enter(Room::Bedroom);
        game.tap(button);
        game.waitUntil([&] { return game.screen<TryOnScreen>() || game.screen<ChildInfoScene>(); });
        EXPECT_TRUE(game.shows("Bedroom_Bed/1.png"));
        EXPECT_FALSE(showsSleepers());
    }
}

TEST(Bedroom, TheChildrenSitLowerAsTheyGrow) {
    RoomVisit game(Room::Bedroom, {.children = 2});
    // A smaller y is lower on the screen. The seat sinks from 424 at level 1 to 390 at level 14
    // and stays there, so level 40 gives 390 as well. The room is not entered again: a step has to
    // be enough to move the children.
    for (const auto& [level, y] : {std::pair{1, 424}, {2, 420}, {13, 394}, {14, 390}, {40, 390}}) {
        childData->level = level;
        game.step();
        EXPECT_EQ(game.get(miaIn("BaseSitting"))->position, Vec2(308, y)) << level;
        EXPECT_EQ(game.get(leoIn("BaseSitting"))->position, Vec2(516, y)) << level;
    }
}

TEST(Bedroom, TheLevelUpPopupLiesAboveTheChildren) {
    RoomVisit game(Room::Bedroom, {.children = 2});
    childData->experience = 300;
    game.step(2);
    // The button's name is made a std::string because the elements of the braced list must share
    // one type.
    for (const std::string& below :
         {miaIn("BaseSitting"), leoIn("BaseSitting"), std::string("Light_Button.png")})
        EXPECT_TRUE(game.drawsOver("LvlUpBackground.png", below)) << below;
}

TEST(Bedroom, SleepersAreLeftInPeaceInEveryRoom) {
    RoomVisit game(Room::Bedroom, {.children = 2});
    // Needs at 50 leave room to rise, a plate is filled and a greeting is due, so the rooms would
    // have plenty to do for children who were awake.
    childData->mood = childData->hunger = childData->hygiene = 50;
    childData->plateFood = {0, 3, 0};
    childData->greetingPending = true;
    game.tap("Light_Button.png");
    game.audio.effects.clear();
    // Reset after the tap, so that falling asleep itself is not counted.
    game.memory.commits = 0;
    for (Room room : kRooms) {
        game.enter(room);
        // The starts are the middle plate of the kitchen and the resting place of the soap, so
        // that food and soap are both tried.
        for (const Vec2 from : {Vec2{384, 216}, Vec2{580, 233}}) {
            game.hold(from, {330, 560});
            game.wait(2);
            game.release();
        }
        if (room == Room::Bathroom) game.tap("Wash_Button.png");
        // Children who are awake hum or cry after about 15 seconds, so 16 would bring it out.
        game.wait(16);
        EXPECT_FALSE(game.shows("BaseFace.png") || game.shows("ShyFace.png") || game.shows("LightSmile.png"));
    }
    EXPECT_THAT(game.audio.effects, IsEmpty());
    EXPECT_EQ(childData->experience, 0U);
    EXPECT_EQ(game.memory.commits, 0);
}

}  // namespace
}  // namespace mivu
