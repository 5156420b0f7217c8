#include <gmock/gmock.h>

#include <numbers>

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

// Holds the child and moves it at a finger's pace: to the toy, but wide of the pursuers.
void collectUntil(Arcade& arcade, int score) {
    constexpr float kStride = 16;
    constexpr engine::Rect kLawn{{90, 90}, {540, 900}};
    const auto child = tagged(arcade, kPlayerTag);
    arcade.press(child->position);
    while (arcade.playing() && arcade.score() < score) {
        const auto toy = tagged(arcade, kScoringTag);
        const auto enemies = arcade.findAll("Enemy.png");
        const auto dislike = [&](Vec2 spot) {
            float cost = (spot - (toy ? toy->position : child->position)).length();
            for (const auto& enemy : enemies) {
                const Vec2 apart = spot - enemy->position;
                const float clearance = Vec2{apart.x, apart.y * 0.75}.length() - 120;
                cost += std::max(0.0F, (enemy->hasActions() ? 90 : 10) - clearance) * 4;
            }
            return kLawn.contains(spot) ? cost : INFINITY;
        };
        Vec2 best = child->position;
        for (double angle = 0; angle < 2 * std::numbers::pi; angle += 0.4) {
            const Vec2 spot = child->position + Vec2{std::cos(angle), std::sin(angle)} * kStride;
            if (dislike(spot) < dislike(best)) best = spot;
        }
        arcade.moveTo(best);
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
        ASSERT_TRUE(arcade.showsText("103")) << "among five pursuers a toy is worth 3; got " << arcade.score();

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
