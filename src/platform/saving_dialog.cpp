/*
 * Builds a dialog with one pulsing label on a panel and opens it as a scene of its own.
 */
#include "platform/saving_dialog.h"

#include "engine/action.h"
#include "engine/services.h"
#include "platform/kits/dialog.h"

namespace platform {
namespace {

using namespace engine;

constexpr float kTextSize = 44;
constexpr float kTextWidth = 360;
// The words breathe, so that the window is seen to be alive.
constexpr double kBreathSeconds = 0.7;
constexpr float kBreathScale = 1.06F;

class SavingDialog : public Dialog {
public:
    void init() override {
        Node& panel = addPanel("Kits/SavingPanel.png");
        const Ref<Label> label = panel.addChildAt(
            Label::create(savingWords(device().language()), dialogText(kTextSize)), panel.size.centre());
        label->shrinkToFit(kTextWidth);
        // One breath takes 1.4 seconds, 0.7 up to 1.06 and 0.7 back to 1, so each repeat starts at
        // the scale where the last one ended.
        label->runAction(
            repeatForever(sequence({scaleTo(kBreathSeconds, kBreathScale), scaleTo(kBreathSeconds, 1)})));
    }
};

}  // namespace

void openSavingDialog() {
    openDialog(makeScene<SavingDialog>());
}

std::string_view savingWords(std::string_view language) {
    // The match is exact: "ru_RU" would give English.
    return language == "ru" ? "Сохранение…" : "Saving…";
}

}  // namespace platform
