/*
 * Checks which pictures the scenery painter draws for a room and where it puts them, without
 * running the room itself. The fixture holds one painter on an empty stage; show() swaps in a
 * freshly drawn room and returns its picture names from back to front. Tests change childData or
 * the clock first and call show() afterwards, because the choice of pictures is made while
 * drawing. Later lookups such as get() and shows() see just the room shown last.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "harness/empty_stage.h"
#include "home/scenery/draw_main_scenes.h"
#include "state/child_data.h"

namespace mivu {
namespace {

using engine::Vec2;
using harness::FakeClock;
using enum InteriorSlot;

class Scenery : public testing::Test, protected harness::EmptyStage {
protected:
    Scenery() : EmptyStage({.screen = harness::kPhoneScreen}) {
        // childData is shared by all tests, so it is reset before the child is made, and nothing
        // is left over from the test before.
        childData->reset();
        childData->CreateChild();
    }

    // Puts the room on the stage in place of the last, and returns its pictures in drawing order.
    std::vector<std::string> show(Room room, Touchables touchables = Touchables::Drawn) {
        // The old room leaves first, or its pictures would be listed along with the new ones.
        engine::discard(painter.sceneRoot);
        painter.ShowRoom(room, touchables);
        engine().stage.scene()->addChild(painter.sceneRoot);
        std::vector<std::string> pictures;
        for (const auto& sprite : all<engine::Sprite>()) pictures.push_back(sprite->picture());
        return pictures;
    }

    DrawMainScenes painter;
};

TEST_F(Scenery, EveryVariantHasAPictureOfItsOwnByDayAndByNight) {
    for (const int hour : {12, 2}) {
        clock.seconds = FakeClock::at(100, hour);
        for (const InteriorSlot slot : kInteriorSlots) {
            const InteriorSlotInfo& info = slotInfo(slot);
            // Holds whole picture lists, one for each variant. Two variants that look alike fall
            // together in the set: three variants with two alike would leave a size of 2 against
            // 3.
            std::set<std::vector<std::string>> looks;
            for (const int variant : info.order) {
                childData->interior[slot] = variant;
                looks.insert(show(info.room));
            }
            EXPECT_EQ(std::ssize(looks), info.order.size()) << "slot " << static_cast<int>(slot);
        }
    }
    // The loops above have drawn every variant by day and by night, so one picture file that is
    // absent shows up here.
    EXPECT_THAT(device.missing, testing::IsEmpty());
}

TEST_F(Scenery, AValueThatIsNoVariantDrawsNothing) {
    // Values just below the variants, one above them and both ends of the int range: each has to
    // be passed over without a picture.
    for (const int value : {0, -1, 7, INT_MAX, INT_MIN}) {
        childData->interior.values.fill(value);
        EXPECT_THAT(show(Room::Garden), testing::ElementsAre(kBlankScene, testing::EndsWith("SkyDay.png")));
        EXPECT_THAT(show(Room::Bathroom), testing::ElementsAre(kBlankScene));
        EXPECT_THAT(show(Room::Bedroom), testing::ElementsAre(kBlankScene));
        // The plates are no matter of choice, so they stay. They are three of these four pictures.
        EXPECT_EQ(show(Room::Kitchen).size(), 4U);
        EXPECT_EQ(findAll("Kitchen_Plate.png").size(), 3U);
    }
}

TEST_F(Scenery, NightLastsFromElevenUntilSeven) {
    // Both changes are tested to the minute: 6:59 is still night and 7:00 is day, 22:59 is still
    // day and 23:00 is night.
    const std::tuple<int, int, std::string> moments[] = {
        {6, 59, "Night"}, {7, 0, "Day"}, {22, 59, "Day"}, {23, 0, "Night"}};
    for (const auto& [hour, minute, look] : moments) {
        clock.seconds = FakeClock::at(100, hour, minute);
        show(Room::Garden);
        EXPECT_TRUE(shows("Sky" + look + ".png") && shows("Garden_Ground/1_" + look + ".png")) << hour;
        for (const Room room : {Room::Kitchen, Room::Bedroom}) {
            show(room);
            EXPECT_TRUE(shows("1_" + look + ".png")) << hour;
        }
    }
}

TEST_F(Scenery, TheToyAndTheOrnamentMakeRoomForASecondChild) {
    childData->interior[GardenToy] = 3;
    show(Room::Garden);
    const engine::Rect toy = get("Garden_Toy/3.png")->worldBox();
    // 639.0 keeps the division from dropping its fraction: 639 / 8 is 79.875, so the left edge is
    // expected at 144.375.
    EXPECT_NEAR(toy.left(), 64.5 + 639.0 / 8, 0.01);
    EXPECT_NEAR(toy.centre().y, 1136.0 / 4, 0.01);
    EXPECT_EQ(get("Garden_SmallObject/1.png")->position, Vec2(538, 334));

    // The same toy and ornament are drawn again, so the new places come from the second child
    // alone.
    childData->secondChildCreated = true;
    show(Room::Garden);
    EXPECT_EQ(get("Garden_Toy/3.png")->boundingBox().centre(), Vec2(176, 220));
    EXPECT_EQ(get("Garden_SmallObject/1.png")->position, Vec2(594, 182));
}

TEST_F(Scenery, TheLongChairGoesWithTheBath) {
    // Bath 1 has the chair behind it and bath 3 in front, 5 units further right. A second child
    // moves the chair at bath 3 from (261, 335) to (410, 200).
    const struct {
        int bath;
        bool twoChildren;
        Vec2 place;
        bool inFront;
    } cases[] = {{1, false, {256, 335}, false}, {3, false, {261, 335}, true}, {3, true, {410, 200}, true}};
    childData->interior[BathroomLongChair] = 1;
    for (const auto& [bath, twoChildren, place, inFront] : cases) {
        childData->interior[BathroomBath] = bath;
        childData->secondChildCreated = twoChildren;
        show(Room::Bathroom);
        const auto chair = get("Long_1.png");
        EXPECT_EQ(chair->position, place);
        EXPECT_EQ(chair->z() > get("Bathroom_Bath/" + std::to_string(bath) + ".png")->z(), inFront);
    }
    // The chair is still chosen in its own slot, but with this bath it must not be drawn.
    childData->interior[BathroomBath] = 5;
    show(Room::Bathroom);
    EXPECT_FALSE(shows("Long_1.png"));
}

TEST_F(Scenery, TheBedroomBehindAnotherScreenHasAMadeBedAndNoDusk) {
    // Taken while the children are awake, as the list that the sleeping cases must match picture
    // for picture.
    const std::vector<std::string> awake = show(Room::Bedroom);
    EXPECT_THAT(awake.back(), testing::EndsWith("Bedroom_Bed/1.png"));

    childData->sleepState = SleepState::Asleep;
    for (const bool twoChildren : {false, true}) {
        childData->secondChildCreated = twoChildren;
        EXPECT_EQ(show(Room::Bedroom), awake) << twoChildren;
    }
    // With the touchable things left out, the bed is no longer drawn last and the window becomes
    // the topmost picture.
    EXPECT_THAT(show(Room::Bedroom, Touchables::LeftOut).back(), testing::HasSubstr("Bedroom_Window"));
}

}  // namespace
}  // namespace mivu
