/*
 * Tests the bar that the rooms share: buttons to other rooms and screens, the needs, the level and
 * the amounts, and the button for the wheel. A visit starts in a given room, and a button is
 * judged by the screen that appears or by the scene codes that it leaves in childData for the
 * loading screen. Those codes also hold the way back, so several tests guard them. The wheel's
 * button depends on flags and a spin time that are set before the room is entered.
 */
#include "engine/loading_bar.h"
#include "home/common/bar_handlers.h"
#include "room_visit.h"
#include "state/clock.h"
#include "state/loading.h"

namespace mivu {
namespace {

using namespace harness;
using testing::ElementsAre;

TEST(InRoomBar, RoomButtonsLeadFromRoomToRoom) {
    RoomVisit game(Room::Garden);
    const std::pair<const char*, const char*> tour[] = {{"Kitchen_Button.png", "FoodShopScene_Button.png"},
                                                        {"Bathroom_Button.png", "Wash_Button.png"},
                                                        {"Bedroom_Button.png", "Light_Button.png"},
                                                        {"Garden_Button.png", "GameScene_Button.png"}};
    // Each room is known by a button that belongs to it. The round starts in the garden and ends
    // there, so every step but a repeated press is a real change of room.
    for (const auto& [button, sign] : tour) {
        game.tap(button);
        EXPECT_TRUE(game.screen<Loading>()) << button;
        game.wait(1.1);
        EXPECT_TRUE(game.shows(sign)) << button;
        game.tap(button);
        EXPECT_TRUE(game.shows(sign)) << "the room's own button does nothing";
    }
    // Four rooms with two taps each: a room's own button leads nowhere but still clicks.
    EXPECT_EQ(game.audio.count("Audio/Click.mp3"), 8);
}

TEST(InRoomBar, ShowsEachNeedOnItsRoomAndTheAmountsInASizeThatFits) {
    RoomVisit game(Room::Bathroom, {.level = 2});
    // Four different values, so that each text can be found by its number and a need on the wrong
    // tab shows up.
    childData->mood = 11;
    childData->hunger = 22;
    childData->hygiene = 33;
    childData->energy = 44;
    childData->experience = 375;
    game.step();
    for (const auto& [need, button] : {std::pair{"11", "Garden_Button.png"},
                                       {"22", "Kitchen_Button.png"},
                                       {"33", "Bathroom_Button.png"},
                                       {"44", "Bedroom_Button.png"}}) {
        const auto tab = game.get(button);
        EXPECT_EQ(game.findText(need)->parent(), tab.get());
        std::vector<float> barsUnder;
        for (const auto& bar : game.all<engine::LoadingBar>()) {
            // A bar counts as the tab's own when its box lies wholly inside. There must be exactly
            // one, filled to the same number as the text.
            if (tab->worldBox().contains(bar->worldBox())) barsUnder.push_back(bar->percent);
        }
        EXPECT_THAT(barsUnder, ElementsAre(std::stof(need)));
    }
    EXPECT_EQ(std::static_pointer_cast<engine::LoadingBar>(game.get("LevelBarProgress.png"))->percent, 50);

    // The size goes by the number of digits: 48 up to four, 40 for five and 36 from six on. Both
    // sides of each step are tried, and the largest amount.
    for (const auto& [gold, fontSize] :
         {std::pair{9999, 48}, {10000, 40}, {99999, 40}, {100000, 36}, {kMaxAmount, 36}}) {
        childData->money = gold;
        game.step();
        const auto label = game.findText(std::to_string(gold));
        EXPECT_EQ(label->style().size, fontSize) << gold;
        // Half of a centred label reaches to the left of its position, so the position must exceed
        // half the width for the start of the number to stay inside.
        EXPECT_GT(label->position.x, label->size.width / 2) << gold;
    }
}

TEST(InRoomBar, OtherButtonsSetOutAndRememberTheRoom) {
    using enum SceneCode;
    // The wardrobe, colouring and the food shop become the current scene, while the interior and
    // the quests leave the kitchen there. All of them must note the kitchen as the way back.
    const struct {
        const char* button;
        SceneCode next;
        SceneCode current;
    } cases[] = {
        {"Wardrobe_Button.png", Wardrobe, Wardrobe},      {"Coloring_Button.png", Coloring, Coloring},
        {"Interior_Button.png", Interior, Kitchen},       {"Quests_Button.png", Quests, Kitchen},
        {"FoodShopScene_Button.png", FoodShop, FoodShop},
    };
    for (const auto& [button, next, current] : cases) {
        SCOPED_TRACE(button);
        RoomVisit game(Room::Kitchen, {.children = 2});
        game.tap(button);
        EXPECT_TRUE(game.screen<Loading>());
        EXPECT_EQ(childData->nextScene, next);
        EXPECT_EQ(childData->currentScene, current);
        EXPECT_EQ(childData->returnScene, Kitchen);
        EXPECT_EQ(childData->inColoring, next == Coloring);
        // Only the wardrobe takes a copy of the second child's outfit as the previous one, so the
        // two are equal in that row alone.
        EXPECT_EQ(childData->secondPreviousAppearance == childData->secondAppearance, next == Wardrobe);
    }
}

TEST(InRoomBar, TheLevelBadgeOpensTheProfileAndBackSavesAndReturns) {
    RoomVisit game(Room::Bathroom);
    game.tap("LevelBarCircle.png");
    EXPECT_TRUE(game.shows("InfoFrontPanel.png"));
    // Changed in memory while the profile is open, so the saved 77 can only come from Back.
    childData->money = 77;
    game.tap("Back_Button.png");
    EXPECT_TRUE(game.shows("Wash_Button.png"));
    EXPECT_EQ(game.saved("MS1"), 77);
}

// The first press already makes the clothes screen the current scene. A second one that noted the
// current scene as the way back would lose the bathroom, so it must change nothing. The handlers
// are called directly, which allows a press while the first is still under way.
TEST(InRoomBar, ASecondPressForTheClothesScreensKeepsTheWayBack) {
    for (const auto firstPress : {OnWardrobeButton, OnColoringButton}) {
        for (const auto secondPress : {OnWardrobeButton, OnColoringButton}) {
            RoomVisit game(Room::Bathroom);
            firstPress();
            const SceneCode target = childData->nextScene;
            secondPress();
            EXPECT_EQ(childData->returnScene, SceneCode::Bathroom);
            EXPECT_EQ(childData->nextScene, target);
        }
    }
}

TEST(InRoomBar, EveryControlCanBeReachedOnEveryScreen) {
    for (const engine::Size screen : {kDesignScreen, kPhoneScreen, kTabletScreen}) {
        for (Room room : kRooms) {
            RoomVisit game(room, {}, {.screen = screen});
            // Grows as the loop goes, so each button is compared with those before it. Boxes may
            // touch at the edges, but none may cover the centre of an earlier one.
            std::vector<engine::Rect> others;
            for (const auto& button : game.all<engine::Button>()) {
                const engine::Rect box = button->worldBox();
                EXPECT_TRUE(engine::visibleArea().contains(box)) << button->picture();
                for (const engine::Rect& other : others)
                    EXPECT_FALSE(box.contains(other.centre())) << button->picture();
                others.push_back(box);
            }
        }
    }
}

// An available spin offers a video, an earned one is free, and with neither the hours to wait are
// shown. The room is entered again for each case, after the flags are set.
TEST(WheelButton, OpensTheWheelThatTheDailySpinAllows) {
    const struct {
        bool available;
        bool earned;
        const char* button;
        const char* wheelButton;
    } cases[] = {
        {true, false, "VideoAD.png", "WatchForSpin.png"},
        {false, true, "VideoAD.png", "FreeSpin.png"},
        {false, false, "NoVideoAD.png", "SpinButton.png"},
    };
    RoomVisit game(Room::Garden);
    for (const auto& [available, earned, button, wheelButton] : cases) {
        childData->spinAvailable = available;
        childData->spinEarned = earned;
        game.enter(Room::Kitchen);
        EXPECT_EQ(game.showsText("h."), !available && !earned);
        game.tap(button);
        EXPECT_TRUE(game.shows(wheelButton)) << wheelButton;
    }

    childData->spinAvailable = childData->spinEarned = true;
    game.enter(Room::Garden);
    EXPECT_FALSE(game.shows("VideoAD.png") || game.shows("NoVideoAD.png"));
}

TEST(WheelButton, TheHoursToWaitStopAtZero) {
    RoomVisit game(Room::Garden);
    childData->spinAvailable = childData->spinEarned = false;
    // The last is a spin from before New Year.
    for (const auto& [minutesAgo, hours] : {std::pair{1, "23"}, {1410, "0"}, {1800, "0"}, {-300'000, "0"}}) {
        childData->spinTime = secondsOfYear() - minutesAgo * 60;
        game.enter(Room::Garden);
        EXPECT_TRUE(game.showsText(hours)) << minutesAgo;
    }
}

}  // namespace
}  // namespace mivu
