#pragma once

#include "state/progress_screen.h"

namespace mivu {

// Rewrites the whole saved game behind a progress bar, one batch of keys at each step.
class FullSaveScreen : public ProgressScreen {
protected:
    void startSaving(double secondsPerStep);
    void onStep(int step) override;

    // Runs just before the first batch, and is committed together with it.
    virtual void beforeFirstBatch() = 0;
};

// The first screen of every start once a child exists. Leads to the main menu.
class UpdatingScene : public FullSaveScreen {
public:
    static engine::Ref<engine::Scene> createScene() { return engine::makeScene<UpdatingScene>(); }

    void init() override;

private:
    void beforeFirstBatch() override;
    void onFull() override;
    void loadGame();
};

// Follows ChildData::CreateChild: completes the new game, saves it and leads to the tutorial.
class ChildCreationLoadingScene : public FullSaveScreen {
public:
    static engine::Ref<engine::Scene> createScene() { return engine::makeScene<ChildCreationLoadingScene>(); }

    void init() override;

private:
    void beforeFirstBatch() override;
    void onFull() override;
};

}  // namespace mivu
