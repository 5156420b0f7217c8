/*
 * Fills the bar from a repeating timer: startBar stores the stride before it schedules Percent,
 * which divides by it and stops its own timer at 100.
 */
#include "state/progress_screen.h"

#include "engine/services.h"

namespace mivu {

void ProgressScreen::addCentred(std::string_view picture) {
    addChildAt(engine::Sprite::create(picture), engine::visibleArea().centre());
}

void ProgressScreen::startBar(int percentPerStep, double secondsPerStep) {
    loadingBar =
        addChildAt(engine::LoadingBar::create("UI/LoadingScene/Bar.png"), engine::visibleArea().centre());
    addCentred("UI/LoadingScene/Frame.png");
    stride = percentPerStep;
    schedule(&ProgressScreen::Percent, secondsPerStep);
}

void ProgressScreen::Percent() {
    // With a stride of 25 the calls give steps 0, 1 and 2, and the fourth calls onFull instead.
    const int step = progress / stride;
    progress += stride;
    loadingBar->percent = static_cast<float>(progress);
    if (progress < 100) {
        onStep(step);
    } else {
        unschedule(&ProgressScreen::Percent);
        onFull();
    }
}

}  // namespace mivu
