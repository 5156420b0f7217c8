/*
 * Plays the bathroom as a finger would: soap is rubbed on a child, washed off, and the bubbles,
 * hygiene, faces and clothes are checked. Each test builds its own RoomVisit, which enters the
 * room, while childData is the state that test and room share. A washing test runs lather(),
 * counts with bubblesShown(), taps the wash button and then reads the saved values.
 */
#include "room_visit.h"

namespace mivu {
namespace {

using namespace harness;
using engine::Vec2;

constexpr Vec2 kSoapRest{580, 233};
constexpr const char* kSoap = "Bathroom_Soap/1.png";

size_t bubblesShown(const Game& game) {
    return std::ranges::count_if(game.all<engine::Sprite>(), [](const auto& sprite) {
        return sprite->picture().starts_with("Environment/Bathroom/Bubbles");
    });
}

// For a visit that has just begun: a bubble comes every half second.
void lather(RoomVisit& game, Vec2 at, int halfSeconds) {
    // The soap stays under the finger for the whole wait, so 3 half seconds mean 1.5 seconds and 3
    // bubbles.
    game.hold(kSoapRest, at);
    game.wait(halfSeconds * 0.5);
    game.release();
}

TEST(Bathroom, WashingPaysByTheBubbles) {
    constexpr Vec2 kOnFirst{330, 500};
    constexpr Vec2 kOnSecond{528, 500};
    // One child gains 10 from 3 bubbles, while two children need 6. Starting at 95 the gain is
    // only 5, as hygiene stops at 100. The bubbles have a limit too: 35 half seconds leave 29 on
    // one child, 65 leave 59 on two.
    const struct {
        int children;
        Vec2 at;
        int halfSeconds;
        size_t shown;
        int hygiene;
        int rise;
    } cases[] = {
        {1, kOnFirst, 2, 2, 20, 0},    {1, kOnFirst, 3, 3, 20, 10},    {1, kOnFirst, 9, 9, 95, 5},
        {1, kOnFirst, 35, 29, 0, 100}, {1, {600, 500}, 6, 0, 20, 0},   {2, kOnFirst, 5, 5, 20, 0},
        {2, kOnFirst, 6, 6, 20, 10},   {2, kOnSecond, 65, 59, 0, 100},
    };
    for (const auto& [children, at, halfSeconds, shown, hygiene, rise] : cases) {
        SCOPED_TRACE(testing::Message() << children << " for " << halfSeconds);
        RoomVisit game(Room::Bathroom, {.children = children});
        lather(game, at, halfSeconds);
        EXPECT_EQ(bubblesShown(game), shown);
        // Set after the soaping, so that the wash starts from exactly this row's figure.
        childData->hygiene = hygiene;
        game.tap("Wash_Button.png");
        EXPECT_EQ(bubblesShown(game), 0U);
        EXPECT_EQ(game.saved("MS7"), hygiene + rise);
        EXPECT_EQ(game.saved("MS4"), 2 * rise);
        // The comparison counts as 1 or 0: one splash however many bubbles there are, none without
        // soap.
        EXPECT_EQ(game.audio.count("Audio/Splash.wav"), shown > 0);

        game.tap("Wash_Button.png");
        EXPECT_EQ(game.saved("MS7"), hygiene + rise) << "the bubbles are spent";
    }
}

TEST(Bathroom, OnlyTheSoapedChildShutsItsEyesUntilItIsRinsed) {
    RoomVisit game(Room::Bathroom, {.children = 2});
    lather(game, {528, 500}, 4);
    EXPECT_TRUE(game.shows("Bubbles1.png") && game.shows("Bubbles4.png"));
    // The picture's name does not tell whose eyes these are, but its parent does.
    EXPECT_EQ(game.get("Embarrassed_Eyes.png")->parent(), game.get(leoIn("Shy")).get());
    EXPECT_EQ(childData->eyesExpression, EyeState::Base);
    game.tap("Wash_Button.png");
    game.wait(0.5);
    EXPECT_FALSE(game.shows("Embarrassed_Eyes.png"));
}

TEST(Bathroom, TheSoapIsPickedUpFromNearbyAndACancelPutsItBack) {
    RoomVisit game(Room::Bathroom);
    // This starts about 460 units from the soap, too far away to pick it up.
    game.hold({300, 600}, {388, 500});
    game.wait(1);
    game.release();
    EXPECT_EQ(bubblesShown(game), 0U);

    game.hold(kSoapRest, {388, 500});
    EXPECT_EQ(game.get(kSoap)->position, Vec2(388, 500));
    game.cancelTouch();
    // Were the soap still held, a second would be enough for two bubbles.
    game.wait(1);
    EXPECT_EQ(game.get(kSoap)->position, kSoapRest);
    EXPECT_EQ(bubblesShown(game), 0U);
}

TEST(Bathroom, TheChildBathesInVestAndSwimShortsOverItsPlaySuit) {
    RoomVisit game(Room::Bathroom);
    childData->appearance[AppearanceSlot::Underwear2] = 1;
    childData->appearance[AppearanceSlot::Accessory2] = 1;
    game.step();
    std::vector<std::string> layers;
    for (const auto& layer : game.get(miaIn("Shy"))->children())
        layers.push_back(std::static_pointer_cast<engine::Sprite>(layer)->picture());
    using testing::HasSubstr;
    // Exactly these five layers may be there, so a sixth, such as an accessory from the slot set
    // above, fails the test.
    EXPECT_THAT(layers, testing::UnorderedElementsAre(HasSubstr("Panties"), HasSubstr("Bra"),
                                                      HasSubstr("Hair"), "ShyFace.png", HasSubstr("Eyes")));
}

}  // namespace
}  // namespace mivu
