/*
 * Plays random games, seed after seed, and expects no failure, no exception and no negative
 * balance. Each seed builds its own store, device and game, while the screens seen and the totals
 * add up across seeds. More seeds are asked for until each known screen has been seen.
 */
#include "robustness/monkey.h"

#include <gmock/gmock.h>

#include "robustness/audited_store.h"
#include "robustness/every_screen.h"

namespace robustness {
namespace {

using mivu::childData;

constexpr int kFramesPerSeed = 10'000;  // scripts/soak counts on this
constexpr int kTouchesPerDisturbance = 50;
constexpr int kTouchesPerWayHome = 150;

harness::Family anyFamily(Dice& dice) {
    return {.children = dice.pick({0, 1, 1, 2, 2}),
            .gold = dice.pick({0, 500, 6000, 100'000, mivu::kMaxAmount}),
            .crystals = dice.pick({0, 2, 20, 1000}),
            .level = dice.pick({1, 4, 5, 12, 27, mivu::kMaxLevel})};
}

TEST(Monkey, ReachesEveryScreenAndBreaksNothing) {
    std::set<std::string> seen;
    int frames = 0;
    int purchases = 0;
    const auto play = [&](Dice& dice) {
        // Declared before the game, which holds its address, and so destroyed after it.
        AuditedStore store;
        harness::Setup setup = anyDevice(dice);
        setup.store = &store;
        harness::Game game(anyFamily(dice), setup);
        Monkey monkey(game, dice);
        // Stops at the first failure, so that the message below names the screen and frame where
        // it showed.
        while (monkey.frames < kFramesPerSeed && !HasFailure()) {
            monkey.touch();
            if (dice.oneIn(kTouchesPerDisturbance)) monkey.disturb();
            if (dice.oneIn(kTouchesPerWayHome)) {
                monkey.leaveScreen();
                monkey.goHome();
            }
            // A working store breaks after about 400 touches and a broken one recovers after about
            // 20, so roughly one touch in 21 meets a failing store.
            if (dice.oneIn(store.failing ? 20 : 400)) store.failing = !store.failing;
            // Hungry, tired children would keep the mini-games shut for most of the run.
            if (dice.oneIn(kTouchesPerDisturbance)) childData->energy = mivu::kFullNeed;
            EXPECT_GE(std::min(childData->money, childData->crystals), 0);
        }
        EXPECT_FALSE(HasFailure()) << "on " << screenName(game) << ", by frame " << monkey.frames;
        seen.merge(monkey.screensSeen);
        frames += monkey.frames;
        purchases += store.purchases;
    };
    const std::set<std::string> all = allScreenNames();
    forEachSeed(6, play, [&] { return !std::ranges::includes(seen, all); });

    std::cout << "total: " << frames << " frames, " << purchases << " purchases\n";
    // A single repeated seed cannot be expected to reach all screens.
    if (runsManySeeds() && !HasFailure()) {
        EXPECT_THAT(seen, testing::ContainerEq(all));
    }
}

}  // namespace
}  // namespace robustness
