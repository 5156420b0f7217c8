/*
 * Checks feeding: food is dragged from a plate to the mouth, eaten on release, and its effect on
 * needs, experience and the save is compared. serve() fills the plates and enters the kitchen, so
 * it has to run before a drag. Food that is let go elsewhere or whose touch is cancelled must
 * return to its plate. Some tests kill and restart the game, which shows that a result was already
 * saved when the food was eaten.
 */
#include "catalogue/foods.h"
#include "room_visit.h"

namespace mivu {
namespace {

using namespace harness;
using engine::Vec2;
using testing::ElementsAre;

constexpr Vec2 kLeftPlate{128, 216};
constexpr Vec2 kMiddlePlate{384, 216};
constexpr Vec2 kMouth{384, 560};

void serve(RoomVisit& game, FoodId left, FoodId middle = FoodId::None) {
    childData->plateFood = {static_cast<int>(left), static_cast<int>(middle), 0};
    // Entering comes after the plates are filled, so that the room starts with this food. It also
    // leads back to the kitchen after a restart.
    game.enter(Room::Kitchen);
}

TEST(Kitchen, FoodLetGoAtTheMouthIsEatenAndSaved) {
    RoomVisit game(Room::Kitchen);
    serve(game, FoodId::Apple, FoodId::Banana);
    childData->hunger = 40;
    game.hold(kMiddlePlate, kMouth);
    EXPECT_EQ(game.get("Banana.png")->position, kMouth);
    EXPECT_TRUE(game.shows("CryingFace.png")) << "the mouth opens";
    // Holding food at the mouth feeds nobody yet. The release below brings the 30 that take hunger
    // from 40 to 70.
    EXPECT_EQ(childData->hunger, 40);

    game.release();
    EXPECT_FALSE(game.shows("Banana.png"));
    EXPECT_TRUE(game.showsText("70") && game.shows("BaseFace.png"));
    EXPECT_THAT(game.audio.effects, ElementsAre("Audio/Swallow.mp3"));
    EXPECT_EQ(game.savedRaw("TF4"), 1);

    game.killAndRestart();
    EXPECT_EQ(childData->hunger, 70);
    EXPECT_EQ(childData->experience, 20U);
    EXPECT_THAT(childData->plateFood, ElementsAre(static_cast<int>(FoodId::Apple), 0, 0));
}

TEST(Kitchen, TheMouthAreaIsWiderForTwoAndFoodOutsideItGoesBack) {
    // The rows sit on the edges of the area. For one child x 257 is inside while 256 and 512 are
    // outside, and for two it reaches from 154 to 639 at least. In height, 455 and 908 are inside,
    // 454 and 909 outside.
    const struct {
        int children;
        Vec2 drop;
        bool eaten;
    } cases[] = {
        {1, {257, 560}, true},  {1, {256, 560}, false}, {1, {512, 560}, false}, {1, {384, 454}, false},
        {1, {384, 909}, false}, {2, {154, 455}, true},  {2, {639, 908}, true},  {2, {640, 560}, false},
    };
    for (const auto& [children, drop, eaten] : cases) {
        SCOPED_TRACE(testing::Message() << children << " at " << drop.x << ", " << drop.y);
        RoomVisit game(Room::Kitchen, {.children = children});
        serve(game, FoodId::None, FoodId::Cake);
        game.drag(kMiddlePlate, drop, 10);
        const auto cake = game.find("Cake.png");
        EXPECT_EQ(cake == nullptr, eaten);
        // Eaten food has no sprite left, so the position is compared only when one was found.
        EXPECT_TRUE(!cake || cake->position == kMiddlePlate);
    }
}

TEST(Kitchen, FoodPickedUpOnTheWayIsEatenTooAndNeedsStopAtFull) {
    RoomVisit game(Room::Kitchen);
    serve(game, FoodId::All50Potion, FoodId::MoodPotion);
    childData->mood = childData->hunger = 10;
    childData->hygiene = 20;
    childData->energy = 90;
    // The finger passes over the second plate on its way, so both potions hang on it when it
    // reaches the mouth.
    game.hold(kLeftPlate, kMiddlePlate);
    game.moveTo(kMouth, 8);
    game.release();
    EXPECT_FALSE(game.showsText("160"));
    game.step();
    // The first potion adds 50 to each need: hunger goes from 10 to 60 and hygiene from 20 to 70,
    // while energy would go from 90 to 140 and stops at 100.
    EXPECT_THAT((std::array{childData->mood, childData->hunger, childData->hygiene, childData->energy}),
                ElementsAre(100, 60, 70, 100));
    EXPECT_EQ(childData->experience, 40U);
}

TEST(Kitchen, TastingEveryFoodPaysOnce) {
    RoomVisit game(Room::Kitchen, {.level = 10});
    for (const Food& food : foods()) {
        // Checked before each food is eaten, so no reward may come until the last one has been
        // tasted.
        EXPECT_EQ(childData->money, 500) << food.name;
        // A restart partway through shows that the foods tasted so far are remembered.
        if (food.id == FoodId::Grape) game.killAndRestart();
        serve(game, food.id);
        game.drag(kLeftPlate, kMouth);
    }
    game.killAndRestart();
    serve(game, FoodId::Apple);
    game.drag(kLeftPlate, kMouth);
    // The 500 at the start plus a single reward of 1000. The apple eaten again after the restart
    // must not pay a second time.
    EXPECT_EQ(game.saved("MS1"), 1500);
    EXPECT_EQ(game.saved("MS2"), 7);
    EXPECT_EQ(game.savedRaw("TFP"), 1);
}

TEST(Kitchen, ACancelledTouchLetsGoOfTheFood) {
    RoomVisit game(Room::Kitchen);
    serve(game, FoodId::Apple);
    game.hold(kLeftPlate, {200, 400});
    game.cancelTouch();
    // No step comes between the cancel and this check, so the food has to be back on its plate at
    // once.
    EXPECT_EQ(game.get("Apple.png")->position, kLeftPlate);
    EXPECT_TRUE(game.shows(miaIn("Base")));
}

}  // namespace
}  // namespace mivu
