#include "state/full_save_screens.h"

#include "engine/label.h"
#include "state/key_table.h"
#include "state/saved_format.h"
#include "state/screens.h"
#include "state/text.h"

namespace mivu {
namespace {

// The step that fills the bar writes nothing.
constexpr int kPercentPerStep = 100 / (kFullSaveBatchCount + 1);

// "SO" to "N2" are also written as soon as the screen opens.
constexpr int kOpeningKeyCount = 5;

constexpr double kUpdatingStepSeconds = 0.3;
constexpr double kPauseBeforeMenu = 0.5;
constexpr double kCreationStepSeconds = 0.5;
constexpr int kCaptionZ = 10001;

void setUpNewGame(ChildData& data) {
    data.mood = data.hunger = data.hygiene = data.energy = kFullNeed;
    data.sleepState = SleepState::Awake;
    data.spinAvailable = true;
    data.spinEarned = false;
    data.spinTime = 0;
    data.dailyRewardClaimed = {};
    data.dailyRewardDue = false;
    data.dailyRewardTime = 0;
    data.restartNeedClocks();
}

}  // namespace

void FullSaveScreen::startSaving(double secondsPerStep) {
    addCentred("UI/MainMenu/MainMenuBackground.png");
    addCentred("UI/LoadingScene/FrameBG.png");
    startBar(kPercentPerStep, secondsPerStep);
    writeKeys(fullSaveBatches().front().first(kOpeningKeyCount));
}

void FullSaveScreen::onStep(int step) {
    if (step == 0) beforeFirstBatch();
    writeKeys(fullSaveBatches()[step]);
}

void UpdatingScene::init() {
    startSaving(kUpdatingStepSeconds);
}

void UpdatingScene::beforeFirstBatch() {
    // The batch holds needs that have paid for the time away. With the old time of leaving beside them,
    // the next start would charge that time again.
    childData->SaveOffStats();
}

void UpdatingScene::onFull() {
    scheduleOnce(&UpdatingScene::loadGame, kPauseBeforeMenu);
}

void UpdatingScene::loadGame() {
    openScreen(Screen::MainMenu);
}

void ChildCreationLoadingScene::init() {
    startSaving(kCreationStepSeconds);
    addChildAt(engine::Label::create("Creating Your Child", {.font = kCooperFont, .size = 38}),
               engine::visibleArea().centre(), kCaptionZ);
    childData->SaveVersion();
}

void ChildCreationLoadingScene::beforeFirstBatch() {
    setUpNewGame(*childData);
    // The batch says that a child exists, so from this frame on the store must hold all of it.
    childData->SaveAllData();
}

void ChildCreationLoadingScene::onFull() {
    openScreen(Screen::Tutorial2);
}

}  // namespace mivu
