/*
 * Loads the save and charges the needs for the time away at start and on resume, and writes the
 * whole state back on leaving.
 */
#include "state/game_controller.h"

#include "state/child_data.h"
#include "state/full_save_screens.h"
#include "state/reverts.h"
#include "state/screens.h"

namespace mivu {
namespace {

// The order matters: the charge is taken from the loaded needs, and the clocks restart last so
// that UpdateStats does not charge the same time again.
void loadAndChargeTimeAway() {
    childData->LoadSaveData();
    childData->OffStatsCheck();
    childData->restartNeedClocks();
}

}  // namespace

GameController* GameController::getInstance() {
    static GameController SInstance;
    return &SInstance;
}

void GameController::StartGame() {
    loadAndChargeTimeAway();
    engine::adKit().prepare(kRewardedVideo);
    childData->language = engine::device().language() == "ru" ? Language::Russian : Language::English;

    if (childData->childCreated) {
        childData->checkSpin();
        engine::replaceScene(UpdatingScene::createScene());
    } else {
        childData->soundOn = true;
        openScreen(Screen::MainMenu);
    }
}

void GameController::leaveGame() {
    if (!childData->childCreated) return;
    // Must come before the save, or unbought clothes would be stored as worn.
    revertUnboughtTryOns();
    childData->SaveAllData();
}

void GameController::resumeGame() {
    if (childData->childCreated) loadAndChargeTimeAway();
}

}  // namespace mivu
