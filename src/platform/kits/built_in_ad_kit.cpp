/*
 * Plays a five-second card and rewards the listener only when its countdown reaches zero. A
 * placement has to be prepared after init(), or show() does nothing; once prepared, it can be
 * shown again and again.
 */
#include "platform/kits/built_in_ad_kit.h"

#include "engine/action.h"
#include "engine/button.h"
#include "platform/kits/dialog.h"

namespace platform {
namespace {

using namespace engine;

constexpr int kCardSeconds = 5;
constexpr Vec2 kStarsAt{300, 400};
constexpr Vec2 kBunnyAt{300, 330};
constexpr Vec2 kHop{0, 70};
constexpr double kHopSeconds = 0.3;
constexpr Vec2 kCountdownAt{300, 84};
constexpr Vec2 kCloseAt{540, 700};

class AdCard : public Dialog {
public:
    explicit AdCard(std::function<void()> onWatched) : onWatched(std::move(onWatched)) {}

    void init() override {
        Node& card = addPanel("Kits/AdCard.png");
        card.addChildAt(Sprite::create("Kits/AdStars.png"), kStarsAt)->runAction(rotateBy(kCardSeconds, 360));
        card.addChildAt(Sprite::create("Kits/AdBunny.png"), kBunnyAt)
            ->runAction(repeatForever(sequence({moveBy(kHopSeconds, kHop), moveBy(kHopSeconds, kHop * -1)})));
        countdown = card.addChildAt(Label::create(std::to_string(secondsLeft), dialogText(56)), kCountdownAt);
        card.addChildAt(Button::create("Kits/Close.png"), kCloseAt)->onTap = [this] {
            // Stops the countdown, so a card closed early never reaches onWatched() and earns
            // nothing.
            unscheduleAll();
            close();
        };
        schedule(&AdCard::tick, 1);
    }

private:
    void tick() {
        countdown->setText(std::to_string(--secondsLeft));
        // The ticks show 4, 3, 2, 1 and 0, and the fifth ends the card.
        if (secondsLeft > 0) return;
        close();
        onWatched();
    }

    std::function<void()> onWatched;
    Ref<Label> countdown;
    int secondsLeft = kCardSeconds;
};

}  // namespace

void BuiltInAdKit::prepare(const std::string& placement) {
    if (ready) prepared.insert(placement);
}

void BuiltInAdKit::show(const std::string& placement) {
    if (!prepared.contains(placement)) return;
    openDialog(makeScene<AdCard>([this, placement] {
        // The listener is looked up when the card ends, not when it opens, and the local copy
        // keeps it alive throughout reward().
        if (const auto current = listener) current->reward(placement);
    }));
}

}  // namespace platform
