/*
 * Counts requests in the settings and opens a dialog with three answers when enough have come.
 * Rating and declining both set the answered key, which silences later requests, while putting it
 * off sets the count back to 0.
 */
#include "platform/kits/built_in_review_kit.h"

#include "engine/button.h"
#include "engine/services.h"
#include "platform/kits/dialog.h"

namespace platform {
namespace {

using namespace engine;

constexpr const char* kRequestsKey = "review.requests";
constexpr const char* kAnsweredKey = "review.answered";
constexpr int kRequestsPerPrompt = 5;

constexpr Vec2 kTitleAt{280, 550};
constexpr Vec2 kMessageAt{280, 440};
constexpr float kTextWidth = 470;
constexpr Vec2 kFirstButtonAt{280, 295};
constexpr Vec2 kButtonPitch{0, -96};
constexpr float kButtonTextWidth = 350;

void store(const char* key, int value) {
    settings().setInt(key, value);
    // Flushed at once, so an answer or a count does not wait for a later write.
    settings().flush();
}

class ReviewDialog : public Dialog {
public:
    ReviewDialog(ReviewPrompt prompt, std::string storeAddress)
        : prompt(std::move(prompt)), storeAddress(std::move(storeAddress)) {}

    void init() override {
        Node& panel = addPanel("Kits/ReviewPanel.png");
        panel.addChildAt(Label::create(prompt.title, dialogText(42)), kTitleAt)->shrinkToFit(kTextWidth);
        panel.addChildAt(Label::create(prompt.message, dialogText(28)), kMessageAt)->wrapAt(kTextWidth);
        addAnswer(panel, prompt.rateButton, prompt.onRate, [this] {
            store(kAnsweredKey, 1);
            device().openAddress(storeAddress);
        });
        addAnswer(panel, prompt.laterButton, prompt.onRemindLater, [] { store(kRequestsKey, 0); });
        addAnswer(panel, prompt.cancelButton, prompt.onDeclineToRate, [] { store(kAnsweredKey, 1); });
        if (prompt.onDisplayAlert) prompt.onDisplayAlert();
    }

private:
    void addAnswer(Node& panel, const std::string& text, const std::function<void()>& tell,
                   const std::function<void()>& act) {
        // Buttons stack downwards in the order they are added, at heights 295, 199 and 103.
        const Ref<Button> button = panel.addChildAt(Button::create("Kits/Answer.png"), nextButtonAt);
        nextButtonAt += kButtonPitch;
        button->addChildAt(Label::create(text, dialogText(32)), button->size.at({0.5, 0.55}))
            ->shrinkToFit(kButtonTextWidth);
        // Both functions are captured by copy, because the references passed in, such as the
        // temporary made from a lambda in init(), do not last until the tap.
        button->onTap = [tell, act] {
            close();
            // The answer is acted on before the caller is told, so its callback already finds the
            // new setting stored.
            act();
            if (tell) tell();
        };
    }

    ReviewPrompt prompt;
    std::string storeAddress;
    Vec2 nextButtonAt = kFirstButtonAt;
};

}  // namespace

void BuiltInReviewKit::request(const ReviewPrompt& prompt) {
    if (!ready || settings().getInt(kAnsweredKey) != 0) return;
    const int earlier = settings().getInt(kRequestsKey);
    // Stored counts 0 to 3 only move up by one; the fifth request finds 4 and opens the dialog.
    // The count stays at 4 then, so a dialog that goes away unanswered is offered again at the
    // next request.
    if (earlier < kRequestsPerPrompt - 1) {
        store(kRequestsKey, earlier + 1);
    } else {
        openDialog(makeScene<ReviewDialog>(prompt, storeAddress));
    }
}

}  // namespace platform
