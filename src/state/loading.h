#pragma once

#include "state/progress_screen.h"

namespace mivu {

// The one-second transition to the screen that `nextScene` names. Screens open it with LoadingSwitch.
class Loading : public ProgressScreen {
public:
    static engine::Ref<engine::Scene> createScene() { return engine::makeScene<Loading>(); }

    void init() override;

private:
    void addHint();
    void onFull() override;
};

}  // namespace mivu
