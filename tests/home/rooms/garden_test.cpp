/*
 * Checks the greeting, the petting, the ways to the games and nightfall in the garden. Time moves
 * by wait(), which also drives the clock behind day and night, so a test starts a touch or a
 * visit, lets a chosen span pass and then looks at poses, sounds and childData. Petting needs a
 * finger that is down and has moved, which hold() provides and press() alone does not.
 */
#include "home/rooms/garden.h"

#include "room_visit.h"
#include "state/loading.h"

namespace mivu {
namespace {

using namespace harness;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Garden, GreetsOnTheFirstVisitOnly) {
    // A plain Game is used here, because RoomVisit marks the greeting as already said.
    Game game({.children = 2});
    childData->secondGender = Gender::Female;
    game.open(Screen::Garden);
    game.wait(0.9);
    EXPECT_TRUE(game.shows(miaIn("Hello")) && game.shows(leoIn("Hello")));
    EXPECT_TRUE(game.showsText("500"));
    EXPECT_THAT(game.audio.effects, ElementsAre("Audio/Hello_Girl.mp3", "Audio/Hello_Boy.mp3"));
    // Together with the 0.9 seconds before, this makes 1.1, so the greeting pose must end between
    // the two.
    game.wait(0.2);
    EXPECT_TRUE(game.shows(miaIn("Base")) && game.shows(leoIn("Base")));

    game.audio.effects.clear();
    game.open(Screen::Garden);
    EXPECT_TRUE(game.shows(miaIn("Base")));
    EXPECT_THAT(game.audio.effects, IsEmpty());
}

TEST(Garden, PettingRaisesTheMoodAndEarnsExperienceUntilItIsFull) {
    RoomVisit game(Room::Garden);
    childData->mood = 90;
    game.hold({384, 500}, {400, 500});
    game.wait(0.9);
    EXPECT_TRUE(game.showsText("95"));
    EXPECT_TRUE(game.shows(miaIn("Nya")));

    // One more rise of 5 takes the mood from 95 to 100, and holding on for longer must not carry
    // it further.
    game.wait(4);
    game.release();
    EXPECT_EQ(childData->mood, 100);
    EXPECT_EQ(childData->experience, 18U);
    EXPECT_TRUE(game.shows(miaIn("Base")));
    EXPECT_THAT(game.audio.effects,
                ElementsAre("Audio/Giggle1.mp3", "Audio/Giggle2.mp3", "Audio/Giggle1.mp3"));
}

TEST(Garden, PetsTheChildThatTheFingerHasMovedOnto) {
    RoomVisit game(Room::Garden, {.children = 2});
    const auto petted = [&] {
        game.wait(0.3);
        // The poses are read before the release, which ends the petting and leaves the finger free
        // for the next press.
        const std::pair children{game.shows(miaIn("Nya")), game.shows(leoIn("Nya"))};
        game.release();
        return children;
    };
    game.press({277, 500});
    EXPECT_EQ(petted(), std::pair(false, false)) << "the finger has not moved";
    // This drag and the next start between the children, so only where the finger ends can decide:
    // x 377 is the first child's, 400 the second's, and 390 belongs to neither.
    game.hold({390, 500}, {377, 779});
    EXPECT_EQ(petted(), std::pair(true, false));
    game.hold({390, 500}, {400, 229});
    EXPECT_EQ(petted(), std::pair(false, true));
    game.hold({390, 400}, {390, 500});
    EXPECT_EQ(petted(), std::pair(false, false)) << "between the two";
}

TEST(Garden, ACancelledTouchStopsThePetting) {
    RoomVisit game(Room::Garden);
    childData->mood = 50;
    game.hold({384, 500}, {400, 500});
    game.wait(0.9);
    game.cancelTouch();
    // The rise from 50 to 55 came before the cancel. This wait gives petting that had not stopped
    // the time to add more.
    game.wait(2);
    EXPECT_EQ(childData->mood, 55);
    EXPECT_TRUE(game.shows(miaIn("Base")));
}

TEST(Garden, TheToyAndTheGameButtonLeadToTheGamesAndBack) {
    RoomVisit game(Room::Garden);
    // The toy opens the games directly, while the button goes by way of the Loading screen. The
    // second pass starts in the garden that the back button returned to.
    for (const auto& [button, loads] :
         {std::pair{"Garden_Toy/1.png", false}, {"GameScene_Button.png", true}}) {
        SCOPED_TRACE(button);
        game.tap(button);
        EXPECT_EQ(game.screen<Loading>() != nullptr, loads);
        game.waitUntil([&] { return game.shows("Back_Button.png"); });
        EXPECT_EQ(childData->currentScene, SceneCode::GameSelection);
        game.tap("Back_Button.png");
        EXPECT_TRUE(game.screen<Garden>());
    }
}

TEST(Garden, NightFallsDuringAVisit) {
    RoomVisit game(Room::Garden, {}, {.time = FakeClock::at(100, 22, 59, 50)});
    const int dayBlue = game.colourAt({560, 780}).b;
    // Ten seconds after 22:59:50 it is 23:00, and the colours must change without the garden being
    // entered again.
    game.wait(10);
    EXPECT_LT(game.colourAt({560, 780}).b, dayBlue - 40);
}

}  // namespace
}  // namespace mivu
