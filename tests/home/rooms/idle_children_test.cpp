/*
 * Checks what children do when left alone: they blink, hum or cry by turns, and stop for a finger
 * in some rooms. The tests differ mainly in how long they wait, since the first blink comes at 4.5
 * seconds and the voices start at about 15. Poses and mouths are read from the stage, blinks from
 * the shared childData. The last test fills that data with junk and asks only that the rooms keep
 * running in silence.
 */
#include <climits>

#include "room_visit.h"

namespace mivu {
namespace {

using namespace harness;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(IdleChildren, BlinkOutOfStepInEveryRoom) {
    for (Room room : kRooms) {
        RoomVisit game(room, {.children = 2});
        std::vector<int> first;
        std::vector<int> second;
        for (int tick = 1; tick <= 22; ++tick) {
            game.wait(0.5);
            if (childData->eyesExpression == EyeState::Closed) first.push_back(tick);
            if (childData->secondEyesExpression == EyeState::Closed) second.push_back(tick);
        }
        // Ticks 9 and 18 are 4.5 and 9 seconds, 11 and 22 are 5.5 and 11. No two ticks are
        // neighbours, so eyes found shut are open again half a second later.
        EXPECT_THAT(first, ElementsAre(9, 18));
        EXPECT_THAT(second, ElementsAre(11, 22));
        // The loop ends on tick 22, in the middle of the second child's blink, so shut eyes must
        // be on the stage now.
        EXPECT_TRUE(game.shows("Closed_Eyes.png"));
    }
}

TEST(IdleChildren, HumOrCryInTurn) {
    const struct {
        Room room;
        int energy;
        std::string voice;
        const char* resting;
        const char* timed;
        double seconds;
    } cases[] = {
        {Room::Garden, 10, "Audio/Humming", "Base", "Shy", 5},
        {Room::Garden, 9, "Audio/Cry", "Hungry", "Crying", 3},
        {Room::Kitchen, 10, "Audio/Humming", "Base", "Shy", 5},
        {Room::Bedroom, 10, "Audio/Humming", "BaseSitting", "ShySitting", 5},
        {Room::Bedroom, 9, "Audio/Cry", "ShySitting", "ShySitting", 3},
    };
    for (const auto& [room, energy, voice, resting, timed, seconds] : cases) {
        SCOPED_TRACE(voice + " from " + resting);
        RoomVisit game(room, {.children = 2});
        childData->energy = energy;
        // Energy 10 still hums and 9 already cries. In the bedroom row with 9 both poses are the
        // same, so there only the mouth shows when the crying starts and ends.
        const char* mouth = energy < 10 ? "CryingFace.png" : "LightSmile.png";
        game.wait(14.9);
        EXPECT_TRUE(game.shows(miaIn(resting)) && !game.shows(mouth));
        game.wait(seconds);
        EXPECT_TRUE(game.shows(miaIn(timed)) && game.shows(mouth));
        // The checks fall at 14.9, 19.9, 23.9 and 24.2 seconds for humming, and at 14.9, 17.9,
        // 21.9 and 22.2 for crying. By the third, the first child has finished and the second is
        // still at it.
        game.wait(4);
        EXPECT_TRUE(game.shows(miaIn(resting)));
        // Both children use the same mouth picture, so its parent has to tell whose turn it is.
        EXPECT_EQ(game.get(mouth)->parent(), game.get(leoIn(timed)).get());
        game.wait(0.3);
        EXPECT_TRUE(game.shows(leoIn(resting)) && !game.shows(mouth));
        EXPECT_THAT(game.audio.effects, ElementsAre(voice + "_Girl.mp3", voice + "_Boy.mp3"));
    }
}

TEST(IdleChildren, WithSoundOffOnlyAStandingFirstChildMakesFaces) {
    for (const auto& [room, faces] :
         {std::pair{Room::Garden, 1U}, {Room::Kitchen, 1U}, {Room::Bedroom, 0U}}) {
        RoomVisit game(room, {.children = 2});
        childData->soundOn = false;
        // The visit began before the sound was turned off, so the room is entered again to start
        // with the new setting.
        game.enter(room);
        // With sound on, the first child begins after 14.9 seconds and is still humming at 19.9,
        // so this moment lies within its turn.
        game.wait(19.5);
        EXPECT_EQ(game.findAll("LightSmile.png").size(), faces);
        EXPECT_THAT(game.audio.effects, IsEmpty());
    }
}

TEST(IdleChildren, AFingerOnTheRoomKeepsThemStillExceptInTheBedroom) {
    for (const auto& [room, still] :
         {std::pair{Room::Garden, true}, {Room::Kitchen, true}, {Room::Bedroom, false}}) {
        RoomVisit game(room);
        childData->plateFood = {};
        game.press({384, 900});
        // Just past the first blink at 4.5 seconds. The 11 seconds that follow make 15.6, just
        // past the start of the humming.
        game.wait(4.6);
        // Being unequal to still means that shut eyes show exactly where the finger does not hold
        // the children still.
        EXPECT_NE(game.shows("Closed_Eyes.png"), still);
        game.wait(11);
        EXPECT_NE(game.shows("LightSmile.png"), still);
        EXPECT_EQ(game.audio.effects.empty(), still);
    }
}

TEST(IdleChildren, ADamagedSaveBreaksNoRoom) {
    RoomVisit game(Room::Garden, {.children = 2});
    for (const int junk : {-1, INT_MAX, INT_MIN}) {
        for (int& choice : childData->interior) choice = junk;
        for (int& code : childData->appearance) code = junk;
        childData->plateFood = {junk, junk, junk};
        childData->level = junk;
        childData->gender = childData->secondGender = Gender{junk};
        for (Room room : kRooms) {
            game.enter(room);
            game.drag({580, 233}, {330, 560}, 40);
            // Long enough for blinks and voices to fall due, so the idle code runs on the junk as
            // well.
            game.wait(20);
            EXPECT_TRUE(game.shows("Garden_Button.png"));
        }
    }
    // Children with a proper gender would have hummed during these waits.
    EXPECT_THAT(game.audio.effects, IsEmpty());
}

}  // namespace
}  // namespace mivu
