/*
 * Tests the toy-tidying game, first its point counter alone and then whole rounds through Arcade.
 * tidyUntil plays as a bot that taps toys until a score is reached, after which a test lets the
 * clock run out or presses Back and checks the payout. The last two tests settle which touches
 * take a toy. They recognise a taken toy by its node, because another with the same picture takes
 * its place.
 */
#include <gmock/gmock.h>

#include "arcade.h"
#include "minigames/clean_up/toy_tally.h"

namespace mivu {
namespace {

using harness::Arcade;

std::string toy(int number) {
    return "Garden_Toy/" + std::to_string(number) + ".png";
}

// Taps the five toys in turn, until the score is reached or the round is over.
void tidyUntil(Arcade& arcade, int score) {
    for (int tapped = 0; arcade.playing() && arcade.score() < score; ++tapped) {
        // Goes through toys 1 to 5 and round again. A toy that is not there is passed over, and
        // the step below still lets time go on.
        if (const auto lying = arcade.find(toy(tapped % 5 + 1))) arcade.tap(*lying);
        arcade.step();
    }
}

TEST(ToyTally, APointCostsFourToysOrThreeMoreAfterALostFlip) {
    const auto pointsFor = [](std::vector<int> toysEachFrame, bool winsFlips) {
        ToyTally tally;
        std::string points;
        for (int toys : toysEachFrame) points += tally.add(toys, [&] { return winsFlips; }) ? 'P' : '.';
        return points;
    };
    EXPECT_EQ(pointsFor({1, 1, 1, 1, 1, 1, 1, 1}, true), "...P...P");
    // The fourth toy loses its flip, the empty frame changes nothing, and the seventh toy brings
    // the point. The last four toys only reach the next lost flip.
    EXPECT_EQ(pointsFor({1, 1, 1, 1, 0, 1, 1, 1, 3, 1}, false), ".......P..");
    // 3 + 2 makes five toys and a lost flip. The toy beyond four is not credited, so three more
    // are needed and the point comes with the eighth.
    EXPECT_EQ(pointsFor({3, 2, 1, 1, 1}, false), "....P");
}

TEST(CleanUp, ABotWinsBronzeAndIsPaidWhenTheClockRunsOut) {
    Arcade arcade;
    arcade.start(MiniGame::CleanUp);
    const double start = arcade.clock.seconds;
    tidyUntil(arcade, 43);
    EXPECT_TRUE(arcade.showsText("43"));

    arcade.waitUntil([&] { return !arcade.playing(); }, 45);
    // The bot stops at 43 points and the rest of the round passes idle, so this measures the whole
    // round.
    EXPECT_NEAR(arcade.clock.seconds - start, 41, 0.1);
    EXPECT_TRUE(arcade.showsText("0"));
    arcade.expectPayout({.earnings = 86, .energyCost = 5, .moodGain = 3, .best = 43, .medals = 1});
}

TEST(CleanUp, BackPaysThePointsSoFar) {
    Arcade arcade({.screen = harness::kPhoneScreen}, 2);
    arcade.start(MiniGame::CleanUp);
    tidyUntil(arcade, 7);
    arcade.pressBack();
    arcade.expectPayout({.earnings = 14, .energyCost = 5, .best = 7});
}

TEST(CleanUp, AToyIsTakenWithinFiftyUnitsOfWhereTheFingerWentDown) {
    Arcade arcade;
    arcade.start(MiniGame::CleanUp);
    arcade.step();
    const auto ball = arcade.get(toy(1));
    const engine::Vec2 spot = ball->position;

    // The finger slides onto the toy but went down half a unit too far away, so the toy stays.
    arcade.drag(spot + engine::Vec2{50.5, 0}, spot);
    EXPECT_EQ(arcade.find(toy(1)), ball);

    // The reach is measured along each axis: this corner is about 71 units away in a straight line
    // and still takes the toy.
    const engine::Vec2 corner = spot + engine::Vec2{-50, 50};
    arcade.tap(corner);
    arcade.step();
    EXPECT_NE(arcade.get(toy(1)), ball);
    EXPECT_TRUE(std::ranges::any_of(arcade.nodes(), [&](auto& node) {
        return node->position == corner && !node->children().empty();
    })) << "the child goes to the finger";
}

TEST(CleanUp, AHeldFingerTakesWhatFallsUnderItUntilTheTouchIsCancelled) {
    Arcade arcade;
    arcade.start(MiniGame::CleanUp);
    constexpr engine::Vec2 kFinger{384, 700};
    const auto takesDroppedToy = [&] {
        arcade.step();
        const auto ball = arcade.get(toy(1));
        // Puts the toy under the finger without any new touch, so only a finger that still counts
        // as held can take it.
        ball->position = kFinger;
        arcade.step();
        return arcade.find(toy(1)) != ball;
    };
    arcade.press(kFinger);
    EXPECT_TRUE(takesDroppedToy());
    arcade.cancelTouch();
    EXPECT_FALSE(takesDroppedToy());
}

}  // namespace
}  // namespace mivu
