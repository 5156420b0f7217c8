/*
 * Checks what a finished round gives and that it is given exactly once. GameOverPayout is called
 * directly for the rules and the result panel, while two small MiniGameScreen classes end a round
 * in awkward ways. The last test first measures how many frames lead from Back to the menu, then
 * interrupts new rounds at chosen frames on that way and compares the save with the states before
 * and after payment.
 */
#include <gmock/gmock.h>

#include "arcade.h"
#include "engine/services.h"
#include "minigames/menu/game_selection.h"

namespace mivu {
namespace {

using harness::Arcade;
using testing::ElementsAre;

TEST(Payout, FollowsEachGamesRules) {
    struct Case {
        MiniGame game;
        int score;
        int goldMedalKey;  // silver, bronze and the best score follow it
        harness::Payout payout;
    };
    // The payout lists gold, energy cost, mood, best score and medals. Gold is mostly twice the
    // score and mood a twelfth of it rounded down, so 49 gives 98 and 4. Slice costs no energy and
    // gives a mood of 2 even for a score of 0, and SlidePuzzle pays 400 for a score of 3.
    const Case cases[] = {
        {MiniGame::Slice, 50, 1, {100, 0, 2, 50, 1}},
        {MiniGame::Slice, 0, 1, {0, 0, 2, 0, 0}},
        {MiniGame::MemoryCards, 49, 5, {98, 5, 4, 49, 0}},
        {MiniGame::Numbers, 54, 9, {108, 5, 4, 54, 0}},
        {MiniGame::Numbers, 0, 9, {0, 0, 0, 0, 0}},
        {MiniGame::FallingBlocks, 275, 13, {550, 25, 22, 275, 2}},
        {MiniGame::CandyMatch, 120, 17, {240, 5, 10, 120, 3}},
        {MiniGame::ColorTap, 55, 21, {110, 5, 4, 55, 2}},
        {MiniGame::SlidePuzzle, 3, 25, {400, 0, 0, 3, 2}},
        {MiniGame::Sky, 119, 41, {238, 5, 9, 119, 3}},
        {MiniGame::Evade, 100, 45, {200, 10, 8, 100, 3}},
        {MiniGame::Pursuers, 110, 33, {220, 10, 9, 110, 1}},
        {MiniGame::CleanUp, 7, 37, {14, 5, 0, 7, 0}},
    };
    for (const auto& [game, score, key, payout] : cases) {
        SCOPED_TRACE(std::string(miniGameInfo(game).buttonName) + " " + std::to_string(score));
        Arcade arcade;
        GameOverPayout(game, score, GameExit::ThroughLoading);
        arcade.step();
        // The best score lies three keys after the gold medal: for Evade 45 + 3, hence the T48
        // read further down.
        EXPECT_EQ(arcade.saved("T" + std::to_string(key + 3)), payout.best);
        EXPECT_EQ(arcade.saved("MS1"), Arcade::kGold + payout.earnings) << "saved with the record";
        arcade.expectPayout(game, payout);
    }
}

TEST(Payout, AnnouncesOnlyWhatIsNew) {
    Arcade arcade;
    const auto resultOf = [&](int score) {
        GameOverPayout(MiniGame::CleanUp, score, GameExit::StraightToMenu);
        arcade.step();
        return Arcade::contentsOf(*arcade.get("GameOver.png"));
    };
    // Sets the record and the bronze medal. That is why an equal 40 announces nothing, and why 60
    // announces silver and gold but not bronze.
    resultOf(40);
    EXPECT_THAT(resultOf(40), ElementsAre("80", "80", "NotEnoughMoneyOK.png"));
    EXPECT_THAT(resultOf(60), ElementsAre("120", "120", "NotEnoughMoneyOK.png", "NewRecord.png", "60",
                                          "NewMedals.png", "SilverTrophy.png", "GoldTrophy.png"));
    // A poor round afterwards must take away neither the record nor the medals.
    resultOf(1);
    EXPECT_THAT(Arcade::contentsOf(arcade.trophyCase(MiniGame::CleanUp)),
                ElementsAre("60", "BronzeTrophy.png", "SilverTrophy.png", "GoldTrophy.png"));
}

// Ends twice in one frame, scores in between, and has more endings on the way.
struct RestlessGame : MiniGameScreen {
    explicit RestlessGame(int finalScore) : MiniGameScreen(MiniGame::Evade) { setScore(finalScore); }

    void init() override {
        // The timer goes on after the first ending, so later ticks try to end the round again. The
        // score at the first ending counts: 24 pays 48 gold, and the 100 added afterwards pays
        // nothing.
        every(0.1, [this] {
            gameOver();
            addScore(100);
            gameOver(GameExit::StraightToMenu);
        });
    }
};

TEST(Payout, ComesOnceAndIsNeverNegative) {
    for (const auto& [score, payout] : {std::pair<int, harness::Payout>{24, {48, 5, 2, 24}}, {-5, {}}}) {
        Arcade arcade;
        engine::replaceScene(engine::makeScene<RestlessGame>(score));
        arcade.wait(0.2);
        arcade.expectPayout(MiniGame::Evade, payout);
    }
}

// Already scored 24 when the player touches Back, which ends it.
struct ScoredGame : MiniGameScreen {
    ScoredGame() : MiniGameScreen(MiniGame::Evade) { setScore(24); }
    void init() override { addBackButton(BackSpot::TopRight); }
};

TEST(Payout, ReachesTheSaveWholeHoweverTheProcessEndsOnTheWayToTheMenu) {
    // Gold, experience, energy, mood and the best score, in the save.
    using Round = std::vector<int>;
    const auto savedRound = [](const Arcade& arcade) {
        return Round{arcade.saved("MS1"), arcade.saved("MS4"), arcade.saved("MS8"), arcade.saved("MS5"),
                     arcade.saved("T48")};
    };
    const Round before{Arcade::kGold, 0, Arcade::kEnergy, Arcade::kMood, 0};
    // A score of 24 in Evade: 48 gold, as much experience, 5 energy spent, 24 / 12 = 2 mood, and a
    // new best.
    const Round paid{Arcade::kGold + 48, 48, Arcade::kEnergy - 5, Arcade::kMood + 2, 24};
    // Plays from the press on Back for that many frames, of which the first releases it.
    const auto endRound = [&](Arcade& arcade, int frames) {
        // Writes the state before the round into the save, so that a process killed before the
        // payment comes back to exactly these values.
        childData->SaveAllData();
        engine::replaceScene(engine::makeScene<ScoredGame>());
        arcade.waitFor<ScoredGame>();
        ASSERT_EQ(savedRound(arcade), before);
        arcade.press(arcade.get("Back_Button.png")->worldBox().centre());
        // With 0 frames the finger still rests on Back and the round has not ended; frame 1 lifts
        // it.
        for (int frame = 1; frame <= frames; ++frame) frame == 1 ? arcade.release() : arcade.step();
    };

    // Found by a trial run in its own scope, so that its Arcade is gone before the next one is
    // made.
    int menuFrame = 1;  // the frame that opens the menu
    {
        Arcade arcade;
        endRound(arcade, menuFrame);
        for (; arcade.all<GameSelection>().empty(); ++menuFrame) arcade.step();
    }
    // Makes sure that the way to the menu is long enough for the early, middle and late frames
    // below to be different moments.
    ASSERT_GT(menuFrame, 60);

    struct Interruption {
        const char* name;
        std::function<void(Arcade&)> interrupt;
        bool sameProcess;
    };
    const Interruption interruptions[] = {
        {"background", [](Arcade& arcade) { arcade.stayAway(); }, true},
        {"exit", [](Arcade& arcade) { arcade.restart(); }, false},
        {"kill", [](Arcade& arcade) { arcade.killAndRestart(); }, false},
    };
    for (const auto& [name, interrupt, sameProcess] : interruptions) {
        for (int frame : {0, 1, 2, 3, menuFrame / 2, menuFrame - 1, menuFrame, menuFrame + 1}) {
            SCOPED_TRACE(testing::Message() << name << " after frame " << frame);
            Arcade arcade;
            endRound(arcade, frame);
            interrupt(arcade);
            const Round left = savedRound(arcade);
            EXPECT_THAT(left, testing::AnyOf(before, paid)) << "all of the round or nothing of it";

            if (sameProcess) {
                // After an interruption at frame 0 the round is still open, so Back has to end it.
                // If an ending is already under way, this is a second one, which must not pay
                // again.
                if (arcade.screen<ScoredGame>()) arcade.pressBack();
                arcade.waitFor<GameSelection>(3);
                EXPECT_THAT(Arcade::contentsOf(*arcade.get("GameOver.png")),
                            ElementsAre("48", "48", "NotEnoughMoneyOK.png", "NewRecord.png", "24"));
                arcade.tap("NotEnoughMoneyOK.png");
            } else {
                // A new process must not show the result of the old one, whether that round was
                // paid or lost.
                arcade.open(Screen::GameSelection);
                EXPECT_FALSE(arcade.shows("GameOver.png"));
            }
            arcade.stayAway();
            // Checked after the menu has been open and the game has been away once more: a
            // surviving process has paid by now, and a new one must have left the save as it found
            // it.
            EXPECT_EQ(savedRound(arcade), sameProcess ? paid : left) << "paid once";
        }
    }
}

}  // namespace
}  // namespace mivu
