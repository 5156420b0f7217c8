#pragma once

#include "engine/loading_bar.h"
#include "engine/scene.h"

namespace mivu {

// A screen that takes no input and fills a framed bar step by step.
class ProgressScreen : public engine::Layer {
public:
    bool isWaitedThrough() const override { return true; }

protected:
    void addCentred(std::string_view picture);
    // Adds the bar and its frame, and starts the steps.
    void startBar(int percentPerStep, double secondsPerStep);

    // At every step but the last; the first is number 0.
    virtual void onStep(int /*step*/) {}
    // At the step that fills the bar.
    virtual void onFull() = 0;

private:
    void Percent();

    engine::Ref<engine::LoadingBar> loadingBar;
    int progress = 0;
    int stride = 0;
};

}  // namespace mivu
