/*
 * Starts a mini game from the selection menu and afterwards checks everything that the round
 * should have changed. The constructor sets known gold, energy and mood, start() remembers which
 * game was opened, and expectPayout() compares the result pop-up, the trophy case and the save
 * with those starting values plus the expected payout. It therefore suits one round for each
 * Arcade.
 */
#include "arcade.h"

#include <gmock/gmock.h>

#include "minigames/menu/game_selection.h"

namespace harness {

using namespace mivu;
using std::to_string;

Arcade::Arcade(const Setup& setup, int children)
    : Game({.children = children, .gold = kGold, .level = 20}, setup) {
    open(Screen::GameSelection);
    childData->energy = kEnergy;
    childData->mood = kMood;
}

void Arcade::start(MiniGame game) {
    const auto button = get(miniGameInfo(game).buttonPicture());
    // The button may lie outside the visible part of the menu, so it is scrolled to before the
    // tap.
    scrollTo(*button);
    tap(*button);
    started = game;
    round = waitFor<MiniGameScreen>(1);
}

void Arcade::expectPayout(MiniGame played, const Payout& expected) {
    waitFor<GameSelection>(3);
    const MiniGameInfo& game = miniGameInfo(played);
    // Each game has four keys in a row: gold, silver, bronze and the best score. For record slot 2
    // these are T9, T10, T11 and T12.
    const auto recordKey = [&](int field) { return "T" + to_string(4 * game.recordSlot + field); };

    // Listed in drawing order, since the comparison below is exact. The earnings stand twice, once
    // as gold and once as experience.
    std::vector<std::string> result = {to_string(expected.earnings), to_string(expected.earnings),
                                       "NotEnoughMoneyOK.png"};
    if (expected.best > 0) result.insert(result.end(), {"NewRecord.png", to_string(expected.best)});
    if (expected.medals > 0) result.emplace_back("NewMedals.png");
    std::vector<std::string> trophies = {to_string(expected.best)};
    for (Medal medal : kMedals) {
        const int rank = static_cast<int>(medal);
        const bool won = rank < expected.medals;
        if (won) result.push_back(trophyFrame(medal));
        trophies.push_back(won ? trophyFrame(medal) : game.emptyTrophyFrame(medal));
        // Medals that were not won are checked too: their keys must still read 0.
        EXPECT_EQ(saved(recordKey(3 - rank)), won) << trophyFrame(medal);
    }
    EXPECT_EQ(contentsOf(*get("GameOver.png")), result);
    EXPECT_EQ(contentsOf(trophyCase(played)), trophies);

    EXPECT_EQ(saved(recordKey(4)), expected.best);
    EXPECT_EQ(saved("MS1"), kGold + expected.earnings) << "gold";
    EXPECT_EQ(saved("MS4"), expected.earnings) << "experience";
    EXPECT_EQ(saved("MS5"), kMood + expected.moodGain) << "mood";
    EXPECT_EQ(saved("MS8"), kEnergy - expected.energyCost) << "energy";
}

const engine::Node& Arcade::trophyCase(MiniGame game) const {
    // Relies on the menu drawing its trophy cases in the order of the MiniGame values. An index
    // beyond the last one throws.
    return *findAll("TrophyCase.png").at(static_cast<size_t>(game));
}

std::vector<std::string> Arcade::contentsOf(const engine::Node& node) {
    std::vector<std::string> contents;
    // Looks at direct children only and skips those that are neither label nor sprite, so nested
    // texts do not appear in the list.
    for (const auto& child : node.children()) {
        if (const auto* label = dynamic_cast<const engine::Label*>(child.get()))
            contents.push_back(label->text());
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get()))
            contents.push_back(std::filesystem::path(sprite->picture()).filename());
    }
    return contents;
}

}  // namespace harness
