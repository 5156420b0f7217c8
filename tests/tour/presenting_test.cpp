#include <gtest/gtest.h>

#include "harness/tour.h"

#include "harness/players.h"
#include "state/child_data.h"

namespace {

// The frames that the benchmark runs on a screen before it swipes or plays: a mini-game's round depends on
// its time.
constexpr int kBenchmarksWait = 22;
constexpr int kStillPresentsASecond = 2;  // at most

const harness::Stop& stopNamed(std::string_view name) {
    static const std::vector<harness::Stop> stops = harness::tour();
    return *std::ranges::find(stops, name, &harness::Stop::name);
}

int presentsOver(harness::Game& game, int frames) {
    const uint64_t before = game.engine().frameStats().presented;
    game.step(frames);
    return int(game.engine().frameStats().presented - before);
}

TEST(Presenting, TheGardenShowsOnlyItsBlinksWhileNobodyTouches) {
    harness::Game game(harness::kTourists);
    harness::dressUp();
    stopNamed("garden").visit(game);
    game.wait(1);
    // Each child blinks every few seconds, and each blink is two changes: shut and open again.
    const int presents = presentsOver(game, 600);
    EXPECT_GE(presents, 4);
    EXPECT_LE(presents, 10);

    mivu::childData->money += 10;
    EXPECT_EQ(presentsOver(game, 1), 1) << "the purse shows it at once";
    EXPECT_EQ(presentsOver(game, 1), 0);
}

// The fruit of Slice fly all the time.
TEST(Presenting, AMiniGameInPlayShowsEveryFrame) {
    harness::Game game(harness::kTourists);
    const harness::Stop& stop = stopNamed("game-Slice");
    stop.visit(game);
    for (int swipe = 0; swipe < stop.swipes; ++swipe) harness::playOn(game, swipe);
    EXPECT_EQ(presentsOver(game, 60), 60);
}

// The benchmark holds a still screen to a far lower cost than a moving one, so the tour must say true.
TEST(Presenting, EveryScreenOfTheTourMovesAsTheTourSays) {
    constexpr int kSeconds = 5;
    constexpr int kShortestLook = 30;  // frames
    for (const harness::Stop& stop : harness::tour()) {
        // A mini-game that moves in play is held to it below, played as the benchmark plays it.
        if (stop.motion == harness::Motion::Moving && stop.miniGame) continue;
        SCOPED_TRACE(stop.name);
        harness::Game game(harness::kTourists);
        harness::dressUp();
        stop.visit(game);
        game.step(kBenchmarksWait);
        for (int swipe = 0; swipe < stop.swipes; ++swipe) harness::playOn(game, swipe);
        game.wait(0.5);
        // Up to its way out: a fade into the next screen is that screen's opening, which is measured apart.
        const uint64_t before = game.engine().frameStats().presented;
        int frames = 0;
        for (; frames < kSeconds * 60 && !game.engine().stage.isFading(); ++frames) game.step();
        ASSERT_GE(frames, kShortestLook) << "the screen left before it was looked at";
        const double presentsASecond = double(game.engine().frameStats().presented - before) * 60 / frames;
        if (stop.motion == harness::Motion::Still) {
            EXPECT_LE(presentsASecond, kStillPresentsASecond);
        } else {
            EXPECT_GT(presentsASecond, kStillPresentsASecond);
        }
    }
}

// The benchmark measures a mini-game that moves all the time in play, so its player has to keep the round
// going for longer than the benchmark looks, and play it.
TEST(Presenting, EveryMiniGameThatMovesIsKeptInPlayAndPlayedByItsPlayer) {
    constexpr double kBenchmarksSettle = 2.5;  // of play before it measures, past what a round does by itself
    constexpr double kSeconds = 8;
    // Of the frames, at least, that it presents, where a still screen presents 2 in 60 at most.
    constexpr double kMovingShare = 0.25;
    for (const harness::Stop& stop : harness::tour()) {
        if (stop.motion != harness::Motion::Moving || !stop.miniGame) continue;
        SCOPED_TRACE(stop.name);
        harness::Game game(harness::kTourists);
        harness::dressUp();
        stop.visit(game);
        game.step(kBenchmarksWait);
        const std::function<void()> player = harness::playerFor(*stop.miniGame, game);
        ASSERT_TRUE(player);
        const double start = game.clock.seconds;
        const uint64_t before = game.engine().frameStats().presented;
        std::optional<int> settledScore;
        while (game.clock.seconds - start < kSeconds) {
            ASSERT_TRUE(harness::inPlay(game)) << "after " << game.clock.seconds - start << " s";
            if (!settledScore && game.clock.seconds - start >= kBenchmarksSettle)
                settledScore = harness::scoreOf(game);
            player();
        }
        const double frames = (game.clock.seconds - start) / game.engine().frameInterval();
        EXPECT_GT(double(game.engine().frameStats().presented - before), frames * kMovingShare);
        EXPECT_GT(harness::scoreOf(game), settledScore.value_or(0)) << "it plays";
    }
}

}  // namespace
