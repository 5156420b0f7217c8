#include "minigames/game_over_payout.h"

#include "engine/services.h"
#include "minigames/menu/game_selection.h"
#include "state/child_data.h"
#include "state/screens.h"

namespace mivu {
namespace {

constexpr engine::Fade kFadeToLoading{0.5, kFadeBrown};
constexpr engine::Fade kFadeToMenu{0.5, engine::kBlack};

void updateRecord(const MiniGameInfo& game, int score) {
    GameRecord& record = childData->gameRecords[game.id];
    if (score > record.best) {
        record.best = score;
        childData->newRecord = true;
        childData->newRecordScore = score;
    }
    for (Medal medal : kMedals) {
        if (score < game.scoreFor(medal) || record.holds(medal)) continue;
        record.holds(medal) = true;
        childData->newMedal[medal] = true;
    }
}

void leave(GameExit exit) {
    switch (exit) {
        case GameExit::ThroughLoading: return LoadingSwitch(SceneCode::GameSelection, kFadeToLoading);
        case GameExit::FadeToMenu: return engine::replaceScene(GameSelection::createScene(), kFadeToMenu);
        case GameExit::StraightToMenu: return engine::replaceScene(GameSelection::createScene());
    }
}

}  // namespace

void GameOverPayout(MiniGame game, int score, GameExit exit) {
    const MiniGameInfo& info = miniGameInfo(game);
    childData->lastGameExp = info.pay.earnings(score);
    childData->lastGameMoney = info.pay.earnings(score);
    // Paid here, in the save that also holds the record: the game menu only shows what was earned.
    childData->addGold(childData->lastGameMoney);
    childData->addExperience(childData->lastGameExp);
    updateRecord(info, score);
    // The needs may leave their range here; the next room brings them back.
    childData->energy -= info.energy.cost(score);
    childData->mood += info.mood.gain(score);
    childData->gameResultPending = true;
    childData->SaveAllData();
    leave(exit);
}

}  // namespace mivu
