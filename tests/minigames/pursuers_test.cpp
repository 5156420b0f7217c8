#include <gmock/gmock.h>

#include <map>
#include <utility>

#include "arcade.h"
#include "minigames/contact/bodies.h"
#include "minigames/menu/game_selection.h"

namespace mivu {
namespace {

using engine::Vec2;
using harness::Arcade;

constexpr Vec2 kCentre{384, 568};

engine::Ref<engine::Node> tagged(const Arcade& arcade, BodyTag tag) {
    for (const auto& node : arcade.nodes()) {
        if (node->body && node->body->collisionBitmask == tag) return node;
    }
    return nullptr;
}

struct Pursuer {
    Vec2 position;
    Vec2 stride;  // in one frame
};

// Where a finger at a brisk pace is after so many frames.
Vec2 along(Vec2 from, Vec2 goal, float frames) {
    const float reach = 18 * frames;
    const float way = (goal - from).length();
    return way <= reach ? goal : from + (goal - from) * (reach / way);
}

// How close a run to the goal comes to the pursuers in the next half second, if they keep going.
float riskOf(Vec2 from, Vec2 goal, const std::vector<Pursuer>& pursuers) {
    constexpr Vec2 kSafelyApart{120, 150};
    float risk = 0;
    for (float frames = 1; frames < 30; frames += 2) {
        for (const Pursuer& pursuer : pursuers) {
            const Vec2 apart = along(from, goal, frames) - (pursuer.position + pursuer.stride * frames);
            const float overlap =
                std::min(kSafelyApart.x - std::abs(apart.x), kSafelyApart.y - std::abs(apart.y));
            if (overlap > 0) risk += 10 * overlap * overlap / frames;
        }
    }
    return risk;
}

// Holds the child and leads it to the toy, or to a safe spot near it.
void collectUntil(Arcade& arcade, int score) {
    const auto child = tagged(arcade, kPlayerTag);
    std::map<engine::Ref<engine::Node>, Vec2> lastSeen;
    arcade.press(child->position);
    while (arcade.playing() && arcade.score() < score) {
        std::vector<Pursuer> pursuers;
        for (const auto& enemy : arcade.findAll("Enemy.png")) {
            Vec2& last = lastSeen.try_emplace(enemy, enemy->position).first->second;
            pursuers.push_back({enemy->position, enemy->position - std::exchange(last, enemy->position)});
        }
        const auto toy = tagged(arcade, kScoringTag);
        const Vec2 wanted = toy ? toy->position : child->position;
        std::map<float, Vec2> goalsByCost;
        for (int x = 70; x < 640; x += 80) {
            for (int y = 60; y < 1024; y += 120) {
                const Vec2 goal{x, y};
                goalsByCost[(goal - wanted).length() + riskOf(child->position, goal, pursuers)] = goal;
            }
        }
        arcade.moveTo(along(child->position, goalsByCost.begin()->second, 1));
    }
}

TEST(Pursuers, ABotWinsBronzeOnEveryScreenAndIsPaidWhenItIsCaught) {
    for (const engine::Size screen : harness::kScreens) {
        SCOPED_TRACE(screen.width / screen.height);
        Arcade arcade({.screen = screen}, 2);
        arcade.start(MiniGame::Pursuers);
        collectUntil(arcade, 26);
        arcade.step();
        EXPECT_EQ(arcade.findAll("Enemy.png").size(), 2U);
        collectUntil(arcade, 101);
        ASSERT_TRUE(arcade.showsText("103"))
            << "among five pursuers a toy is worth 3; got " << arcade.score();

        arcade.moveTo(arcade.findAll("Enemy.png").front()->position);
        arcade.step();
        arcade.waitFor<GameSelection>(0.6);  // too soon for the loading screen
        arcade.expectPayout({.earnings = 206, .energyCost = 5, .moodGain = 8, .best = 103, .medals = 1});
    }
}

TEST(Pursuers, TheClockEndsARoundSpentOutOfReach) {
    Arcade arcade;
    arcade.start(MiniGame::Pursuers);
    const double start = arcade.clock.seconds;
    collectUntil(arcade, 2);
    arcade.moveTo({0, 500}, 10);
    arcade.waitUntil([&] { return !arcade.playing(); }, 185);
    EXPECT_NEAR(arcade.clock.seconds - start, 181, 0.1);
    arcade.expectPayout({.earnings = 4, .energyCost = 5, .best = 2});
}

TEST(Pursuers, OnlyATouchNearTheChildDragsIt) {
    Arcade arcade;
    arcade.start(MiniGame::Pursuers);
    const auto child = tagged(arcade, kPlayerTag);
    arcade.drag(kCentre + Vec2{151, 0}, kCentre + Vec2{20, 0});
    arcade.drag(kCentre + Vec2{0, -251}, kCentre + Vec2{20, 0});
    EXPECT_EQ(child->position, kCentre);

    arcade.press(kCentre + Vec2{150, -250});
    arcade.moveTo({700, 200});
    arcade.moveTo({800, 200});
    EXPECT_EQ(child->position, Vec2(700, 200)) << "it stays on the screen";

    arcade.cancelTouch();
    arcade.drag({690, 210}, {600, 300});
    EXPECT_EQ(child->position, Vec2(600, 300)) << "a cancelled touch does not spoil the next";
}

}  // namespace
}  // namespace mivu
