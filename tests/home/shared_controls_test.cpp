/*
 * Checks the controls that several screens share by opening them in a simulated game and reading
 * positions, texts and pictures back from the screen. The pop-up tests run through RoomVisit,
 * which starts the game in a given room. They stack two pop-ups and close them one tap at a time,
 * so they also pin down which of the two lies on top.
 */
#include "home/common/back_button.h"
#include "home/common/message_popup.h"
#include "rooms/room_visit.h"

namespace mivu {
namespace {

using namespace harness;

constexpr const char* kOk = "NotEnoughMoneyOK.png";

TEST(BackButton, StaysInViewOnNarrowScreensAndOtherwiseInItsPlace) {
    using enum BackSpot;
    for (const engine::Size screen :
         {kDesignScreen, kPhoneScreen, kTabletScreen, engine::Size{390, 844}, engine::Size{360, 900}}) {
        Game game({}, {.screen = screen});
        for (BackSpot spot : {BottomRow, BottomLeft, Bottom, TopRight, BelowTopRight}) {
            const engine::Rect box = makeBackButton(spot)->boundingBox();
            const engine::Rect inner = engine::Rect::around(box.centre(), {95.9, 63.9});  // for rounding
            EXPECT_TRUE(engine::visibleArea().contains(inner))
                << screen.width << " " << static_cast<int>(spot);
        }
    }
    Game game;
    EXPECT_EQ(makeBackButton(Bottom)->position, engine::Vec2(192, 32));
    EXPECT_EQ(makeBackButton(BelowTopRight)->position, engine::Vec2(728, 1016));
}

TEST(MessagePopup, EachMessageOpensOnceUntilItsOkIsTapped) {
    RoomVisit game(Room::Kitchen, {}, {.language = "ru"});
    engine::Layer& screen = *game.screen<engine::Layer>();
    // The third call repeats the first while that pop-up is still open, so two OK buttons mean
    // that the repeat was dropped.
    for (const MessagePopup& popup : {NotEnoughMoneyPopup, FullPlatesPopup, NotEnoughMoneyPopup})
        popup.showOn(screen);
    EXPECT_EQ(game.findAll(kOk).size(), 2U);

    // The tap closes the pop-up opened last: the text about plates goes and the one about money
    // stays.
    game.tap(kOk);
    EXPECT_FALSE(game.showsText("Все тарелки заняты"));
    EXPECT_LT(game.findText("Недостаточно денег")->size.width,
              game.get("NotEnoughMoneyBack.png")->size.width - 40);
    game.tap(kOk);
    EXPECT_FALSE(game.shows("NotEnoughMoneyBack.png"));

    NotEnoughMoneyPopup.showOn(screen);
    EXPECT_TRUE(game.showsText("Недостаточно денег"));
    EXPECT_THAT(game.audio.effects, testing::IsEmpty());
}

TEST(LevelUpPopup, EachLevelGetsItsOwnInEveryRoom) {
    for (Room room : kRooms) {
        RoomVisit game(room);
        // Each value lifts the level once, and nothing is tapped in between, so both pop-ups are
        // open together. The balance goes from 500 by 50 and then 60 to 610.
        for (const int experience : {300, 750}) {
            childData->experience = experience;
            game.step(2);
        }
        EXPECT_EQ(game.findAll("LvlUpBackground.png").size(), 2U);
        EXPECT_TRUE(game.showsText("60") && game.showsText("610"));
        game.tap(kOk);
        EXPECT_TRUE(game.showsText("50") && !game.showsText("60"));
        game.tap(kOk);
        EXPECT_FALSE(game.shows("LvlUpBackground.png"));
        EXPECT_EQ(childData->money, 610);
    }
}

}  // namespace
}  // namespace mivu
