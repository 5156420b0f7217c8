#include <gmock/gmock.h>

#include <set>

#include "arcade.h"

namespace mivu {
namespace {

using engine::Vec2;
using harness::Arcade;
using Piece = engine::Ref<engine::Sprite>;

constexpr const char* kFruits[] = {"apple.png", "banana.png", "carrot.png", "orange.png", "tomato.png"};
constexpr Vec2 kClearCorner{10, 500};

// One that is well up in the air and can be cut without touching any of `spared`.
Piece withinReach(const std::vector<Piece>& pieces, const std::vector<Piece>& spared) {
    for (const Piece& piece : pieces) {
        const auto inTheWay = [&](const Piece& other) { return other->worldBox().contains(piece->position); };
        if (piece->position.y > 300 && std::ranges::none_of(spared, inTheWay)) return piece;
    }
    return nullptr;
}

std::vector<Piece> wholeFruit(const Arcade& arcade) {
    std::vector<Piece> fruit;
    for (const char* name : kFruits) std::ranges::copy(arcade.findAll(name), std::back_inserter(fruit));
    return fruit;
}

Piece safeFruit(const Arcade& arcade) {
    return withinReach(wholeFruit(arcade), arcade.findAll("bomb.png"));
}

Piece loneBomb(const Arcade& arcade) {
    return withinReach(arcade.findAll("bomb.png"), wholeFruit(arcade));
}

// Waits for a piece with the finger down, and cuts it.
void cutNext(Arcade& arcade, Piece (*pick)(const Arcade&)) {
    arcade.press(kClearCorner);
    arcade.waitUntil([&] { return pick(arcade) != nullptr; });
    arcade.moveTo(pick(arcade)->position);
    arcade.release();
}

TEST(Slice, ABotScoresForEveryFruitAndComboAndIsPaidWhenTheClockRunsOut) {
    Arcade arcade;
    childData->soundOn = true;
    arcade.start(MiniGame::Slice);
    const double start = arcade.clock.seconds;
    std::set<Piece> combos;
    arcade.press(kClearCorner);
    while (arcade.playing()) {
        const Piece fruit = safeFruit(arcade);
        arcade.moveTo(fruit ? fruit->position : kClearCorner);
        for (const char* banner : {"Combo2.png", "Combo3.png", "Combo4.png"}) {
            if (const Piece shown = arcade.find(banner)) combos.insert(shown);
        }
    }
    EXPECT_NEAR(arcade.clock.seconds - start, 46, 0.1);
    EXPECT_EQ(arcade.audio.count("AdditionalGames/Slice/throw.mp3"), 21);
    EXPECT_GT(combos.size(), 3U);

    const int score =
        arcade.audio.count("AdditionalGames/Slice/splatter.mp3") + static_cast<int>(combos.size());
    ASSERT_GE(score, 50);
    const int medals = 1 + (score >= 55) + (score >= 60);
    arcade.expectPayout({.earnings = 2 * score, .moodGain = 2, .best = score, .medals = medals});
}

TEST(Slice, ABombCostsFivePointsButLeavesNoDebt) {
    Arcade arcade;
    arcade.start(MiniGame::Slice);
    cutNext(arcade, loneBomb);
    EXPECT_EQ(arcade.score(), 0);

    while (arcade.score() < 7) cutNext(arcade, safeFruit);
    arcade.wait(1);  // for the last combo
    const int before = arcade.score();
    cutNext(arcade, loneBomb);
    EXPECT_TRUE(arcade.showsText(std::to_string(before - 5)));
}

TEST(Slice, BackInTheFrameOfABombPaysNothingRatherThanLess) {
    Arcade arcade;
    arcade.start(MiniGame::Slice);
    arcade.press(kClearCorner);
    arcade.waitUntil([&] { return loneBomb(arcade) != nullptr; });

    // One finger cannot be this quick, so the two events go straight to their takers.
    arcade.screen<MiniGameScreen>()->onTouchMoved(loneBomb(arcade)->position);
    ASSERT_TRUE(arcade.shows("bomb-1.png"));
    std::dynamic_pointer_cast<engine::Button>(arcade.get("Back_Button.png"))->onTap();
    arcade.expectPayout({.moodGain = 2});
}

}  // namespace
}  // namespace mivu
