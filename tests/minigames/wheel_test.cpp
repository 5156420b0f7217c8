/*
 * Spins the wheel to chosen angles and checks the prize against the painted sector, the saved
 * holdings after an interruption, the reasons for a refusal, and the spin earned by a video.
 * WheelGame sets up the paid wheel, and its spinTo fixes the outcome by seeding the shared random
 * numbers just before the tap. Results are mostly read back from the save, so a prize that is
 * merely shown does not count.
 */
#include <gmock/gmock.h>

#include <set>

#include "arcade.h"
#include "engine/services.h"
#include "minigames/wheel/wheel_of_fortune.h"

namespace mivu {
namespace {

using testing::ElementsAre;

// Gold, crystals and the three plates.
using Holdings = std::array<int, 5>;

// The paid wheel, with 500 gold, two crystals and a candy cane on the middle plate.
struct WheelGame : harness::Game {
    // The base must have started the game before the plates are filled, and the plates are filled
    // before the wheel opens.
    explicit WheelGame(const harness::Setup& setup = {}) : Game({}, setup) {
        childData->plateFood = {0, 7, 0};
        open(Screen::PaidWheel);
    }

    // Tries seeds until one gives the wanted angle as its first draw, then seeds the game with it,
    // so the wheel's draw must be the next one made. The angle must be from 1 to 360, as any other
    // would keep the search running for ever.
    void spinTo(int angle, const char* button = "SpinButton.png") {
        uint64_t seed = 0;
        while (engine::Random(seed).below(360) + 1 != angle) ++seed;
        engine::randomNumbers().seed(seed);
        tap(button);
    }

    // Reads the save and not childData, in the order of Holdings.
    Holdings savedHoldings() const {
        return {saved("MS1"), saved("MS2"), saved("FD1"), saved("FD2"), saved("FD3")};
    }
};

TEST(Wheel, ThePaintedSectorUnderThePointerIsThePrizeGiven) {
    // The twelve sectors stand in wheel order, 30 degrees each. The holdings are those after
    // paying two crystals: the crystal prize leaves 2 - 2 + 4 = 4, and food goes to the first
    // plate because the middle one is taken.
    const std::pair<const char*, Holdings> sectors[] = {
        {"Burger.png", {500, 0, 5, 7, 0}},     {"EnergyPotion.png", {500, 0, 22, 7, 0}},
        {"CandyCane.png", {500, 0, 7, 7, 0}},  {"Crystals.png", {500, 4, 0, 7, 0}},
        {"Tomato.png", {500, 0, 24, 7, 0}},    {"All100Potion.png", {500, 0, 2, 7, 0}},
        {"SourCandy.png", {500, 0, 23, 7, 0}}, {"Jackpot.png", {5500, 0, 0, 7, 0}},
        {"PopCorn.png", {500, 0, 20, 7, 0}},   {"All50Potion.png", {500, 0, 1, 7, 0}},
        {"Apple.png", {500, 0, 3, 7, 0}},      {"Coins.png", {1500, 0, 0, 7, 0}},
    };
    // A prize is handed over on a disc of its sector's colour, and no two sectors share one.
    std::set<std::array<int, 3>> colours;
    WheelGame game({.screen = {1536, 2272}});
    int border = 0;
    for (const auto& [picture, holdings] : sectors) {
        // Both ends of a sector are tried: 1 and 30 for the burger, 31 and 60 for the energy
        // potion. A wheel that is off by one degree would fail at one of them.
        for (int angle : {border + 1, border + 30}) {
            SCOPED_TRACE(angle);
            // One game serves all the spins, so its holdings are put back each time. Otherwise the
            // second spin would lack the crystals to pay for it.
            childData->money = 500;
            childData->crystals = 2;
            childData->plateFood = {0, 7, 0};
            game.spinTo(angle);
            game.wait(5.5);
            // Taken one unit under the pointer's lower edge, at a time when the wheel has stopped
            // but the prize does not yet cover it.
            const engine::Colour painted =
                game.colourAt(game.get("Pointer.png")->worldBox().at({0.5, 0}) - engine::Vec2{0, 1});
            EXPECT_FALSE(game.shows("PrizeBG.png"));

            game.wait(0.5);
            const engine::Colour handed = game.colourAt(game.get(picture)->worldBox().at({0.5, 0.94}));
            // The two colours may differ a little: differences of 7, 8 and 8 add up to 23 and
            // still pass.
            EXPECT_LT(std::abs(painted.r - handed.r) + std::abs(painted.g - handed.g) +
                          std::abs(painted.b - handed.b),
                      24);
            colours.insert({handed.r, handed.g, handed.b});
            EXPECT_EQ(game.savedHoldings(), holdings);
            game.tap("Ok.png");
        }
        border += 30;
    }
    // Both spins of a sector add their colour, so the count fits only if they agree exactly and no
    // other sector has the same.
    EXPECT_EQ(colours.size(), std::size(sectors));
}

TEST(Wheel, AnInterruptedSpinGivesItsPrizeExactlyOnce) {
    // Each spins for 1000 gold; the crystals are what is left after the spin and its prize.
    struct Spin {
        const char* name;
        std::function<void(WheelGame&)> spin;
        int crystals;
    };
    // Angle 360 is the last sector, 1000 gold. Of the two crystals the paid spin takes both, the
    // free spin none, and the video adds one.
    const Spin spins[] = {
        {"paid", [](WheelGame& game) { game.spinTo(360); }, 0},
        {"free",
         [](WheelGame& game) {
             // The flag must be set before the screen opens, which then offers the free spin.
             childData->spinEarned = true;
             game.open(Screen::FreeWheel);
             game.spinTo(360, "FreeSpin.png");
         },
         2},
        {"video",
         [](WheelGame& game) {
             childData->spinAvailable = true;
             game.open(Screen::VideoWheel);
             game.tap("WatchForSpin.png");
             game.waitUntil([&] { return game.shows("FreeSpin.png"); });
             game.spinTo(360, "FreeSpin.png");
         },
         3},
    };
    const std::pair<const char*, std::function<void(WheelGame&)>> interruptions[] = {
        {"Back", [](WheelGame& game) { game.tap("Back_Button.png"); }},
        {"background", [](WheelGame& game) { game.stayAway(); }},
        {"exit", [](WheelGame& game) { game.restart(); }},
        {"kill", [](WheelGame& game) { game.killAndRestart(); }},
    };
    for (const Spin& spin : spins) {
        for (const auto& [name, interrupt] : interruptions) {
            // The moments are right at the tap, while the wheel turns, after it stops but before
            // the prize is shown, and after that.
            for (double seconds : {0.0, 0.5, 5.5, 6.5}) {
                SCOPED_TRACE(testing::Message() << spin.name << " spin, " << name << " after " << seconds);
                // Each of the 48 combinations gets a game of its own, so no prize leaks into the
                // next.
                WheelGame game;
                spin.spin(game);
                game.wait(seconds);
                EXPECT_TRUE(game.showsText(seconds < 6 ? "500" : "1500"))
                    << "the bar shows a prize once it is won";
                interrupt(game);
                // The prize must be in the save as soon as the interruption is over, even when the
                // wheel had barely begun to turn.
                EXPECT_THAT(game.savedHoldings(), ElementsAre(1500, spin.crystals, 0, 7, 0));

                // Gives a prize that was left pending time to arrive a second time, through the
                // rest of the spin, another absence and Back. That would make the gold 2500.
                game.wait(7);
                game.stayAway();
                if (game.screen<WheelScreen>()) game.tap("Back_Button.png");
                EXPECT_EQ(game.saved("MS1"), 1500);
                EXPECT_FALSE(game.screen<WheelScreen>());
            }
        }
    }
}

TEST(Wheel, SaysWhyItCannotSpinAndTakesNothing) {
    struct Case {
        Screen wheel;
        const char* language;
        int crystals;
        int lastPlate;
        std::vector<std::string> reasons;
    };
    // A last plate of 0 leaves room and 3 fills it. When both reasons hold, both are shown,
    // crystals first, and the free wheel does not ask for crystals at all.
    const Case cases[] = {
        {Screen::PaidWheel, "en", 1, 0, {"NotEnoughCrystals.png"}},
        {Screen::PaidWheel, "en", 2, 3, {"FullPlates.png"}},
        {Screen::PaidWheel, "ru", 1, 3, {"NotEnoughCrystalsRU.png", "FullPlatesRU.png"}},
        {Screen::FreeWheel, "en", 0, 3, {"FullPlates.png"}},
    };
    for (const Case& refused : cases) {
        harness::Game game({.crystals = refused.crystals}, {.language = refused.language});
        childData->plateFood = {5, 7, refused.lastPlate};
        childData->spinEarned = true;
        game.open(refused.wheel);
        // A second press while the notice is up must not add its reasons again.
        for (int press = 0; press < 2; ++press) game.tap(engine::Vec2{384, 191});
        EXPECT_EQ(harness::Arcade::contentsOf(*game.get("Cannot.png")), refused.reasons);
        game.tap("Cannot.png");
        EXPECT_FALSE(game.shows("Cannot.png"));
        EXPECT_EQ(childData->crystals, refused.crystals);
        EXPECT_TRUE(childData->spinEarned);
    }
}

TEST(Wheel, TheVideoEarnsACrystalAndOneFreeSpin) {
    WheelGame game;
    childData->plateFood = {5, 7, 0};
    childData->spinAvailable = true;
    game.open(Screen::VideoWheel);
    game.tap("WatchForSpin.png");
    game.waitUntil([&] { return game.shows("FreeSpin.png"); });
    EXPECT_TRUE(game.showsText("3"));
    EXPECT_EQ(game.saved("MS2"), 3);
    EXPECT_TRUE(childData->spinEarned && !childData->spinAvailable);

    game.step(2);
    game.spinTo(30, "FreeSpin.png");
    // The spin was used up by the tap before, so this one must do nothing. If it worked, the gold
    // below would be 1500. The burger from angle 30 lands on the third plate, the one that was
    // free.
    game.spinTo(360, "FreeSpin.png");
    game.wait(6);
    game.tap("Ok.png");
    EXPECT_TRUE(game.shows("SpinButton.png"));
    EXPECT_THAT(game.savedHoldings(), ElementsAre(500, 3, 5, 7, 5));
    // Starting again from the save shows that the spin was used up there too, and not just in
    // memory.
    game.killAndRestart();
    EXPECT_FALSE(childData->spinEarned);
}

}  // namespace
}  // namespace mivu
