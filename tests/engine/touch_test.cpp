/*
 * Plays a finger, a wheel and a keyboard on buttons, a scroll view and a text field, and checks
 * who receives the input and in what order. Touches given straight to the dispatcher wait there
 * until the stage steps. The handlers write into local variables, which the tests read afterwards.
 */
#include <gmock/gmock.h>

#include "engine/scroll_view.h"
#include "engine/text_field.h"
#include "harness/empty_stage.h"

namespace {

using namespace engine;
using harness::EmptyStage;

constexpr const char* kPicture = "Kits/Close.png";
constexpr Vec2 kHere{300, 300};
constexpr Vec2 kElsewhere{600, 900};

// Watches the finger as the rooms do: by looking at a flag in every frame.
struct Poller : Node {
    Poller() { scheduleUpdate(); }
    // Notes the point, then sets the flag and returns it, so a touch is accepted wherever it
    // begins.
    bool onTouchBegan(Vec2 point) override { return at = point, down = true; }
    void onTouchMoved(Vec2 point) override { at = point; }
    void onTouchEnded(Vec2 /*point*/) override { down = false; }
    void onTouchCancelled(Vec2 /*point*/) override { down = false; }
    // Notes 0 while no finger is down, so the test has to touch at an x other than 0.
    void update(float /*seconds*/) override { seen.push_back(down ? at.x : 0); }

    bool down = false;
    Vec2 at;
    std::vector<float> seen;
};

TEST(Touch, TapsThatFitInsideOneFrameAreAllSeen) {
    EmptyStage stage;
    const auto poller = stage.add(std::make_shared<Poller>());
    TouchDispatcher& touches = stage.engine().touches;
    touches.press({1, 0});
    touches.release({1, 0});
    touches.press({2, 0});
    touches.move({3, 0});
    touches.release({3, 0});
    stage.step(4);
    // A release waits for the frame after its press, and a new press for the one after that, so
    // that a flag looked at once a frame misses neither. A move joins the press before it, which
    // is why 3 is seen and 2 is not.
    EXPECT_THAT(poller->seen, testing::ElementsAre(1, 0, 3, 0));

    stage.press(kHere);
    stage.engine().enterBackground();
    // The finger is still down when the program leaves, so the touch has to be ended for it or the
    // flag would stay set.
    EXPECT_FALSE(poller->down);
}

TEST(Touch, TheTopmostEnabledButtonActsAndOnlyWhenReleasedInside) {
    EmptyStage stage;
    std::string taps;
    const auto addButton = [&](char name, int z) {
        auto button = stage.add(Button::create(kPicture), kHere, z);
        // The name is captured by value, since the parameter is gone by the time of a tap.
        button->onTap = [&taps, name] { taps += name; };
        return button;
    };
    const auto top = addButton('T', 2);
    addButton('L', 1);
    // Neither this hidden button nor the picture above it may keep the touch from the button T.
    addButton('H', 3)->visible = false;
    stage.add(Sprite::create(kPicture), kHere, 4);

    stage.tap(kHere);
    stage.drag(kHere, kElsewhere);
    top->enabled = false;
    stage.tap(kHere);
    EXPECT_EQ(taps, "TL");
}

TEST(Touch, AHandlerMayRemoveItsOwnButton) {
    EmptyStage stage;
    std::string after;
    auto button = stage.add(Button::create(kPicture), kHere);
    // Discarding the button drops its handler while that is still running, so what it captured has
    // to outlive the call. The text is long enough to lie in memory of its own, and is read only
    // after the discard.
    button->onTap = [&, text = std::string(100, 'x')] {
        discard(button);
        after = text;
    };
    stage.tap(kHere);
    EXPECT_EQ(after.size(), 100U);
    EXPECT_FALSE(stage.shows(kPicture));
}

TEST(ScrollView, ADragCancelsTheButtonCoastsAndBouncesBack) {
    EmptyStage stage;
    int taps = 0;
    // The view shows 400 of 2000, at first the top: content height 1600 to 2000 lies at 100 to 500
    // on the stage. The first button, at 1800, is therefore at kHere, and the second, at 1550, has
    // its centre at 50, just outside the view.
    const auto list = stage.add(ScrollView::create({600, 400}, {600, 2000}), {0, 100});
    const auto first = list->content().addChildAt(Button::create(kPicture), {300, 1800});
    const auto clipped = list->content().addChildAt(Button::create(kPicture), {300, 1550});
    first->onTap = clipped->onTap = [&] { ++taps; };

    stage.tap(*clipped);
    EXPECT_EQ(stage.colourAt(clipped->worldBox().centre()), kBlack);
    // Five units are little enough to remain a tap.
    stage.drag(kHere, kHere + Vec2{0, 5});
    EXPECT_EQ(taps, 1);

    stage.drag(kHere, kHere + Vec2{0, 120});
    stage.wait(3);
    EXPECT_EQ(taps, 1);
    // The finger moved only 120, so the rest of the way is coasting.
    EXPECT_GT(list->offset(), 300);

    // The wheel brings the list back near its start, as a drag of 150 alone could not pull it past
    // the edge from beyond 300.
    stage.engine().touches.wheel(kHere, 50);
    stage.drag(kHere, kHere - Vec2{0, 150});
    EXPECT_LT(list->offset(), -20);
    stage.wait(2);
    EXPECT_EQ(list->offset(), 0);
}

TEST(TextField, CountsLettersAndIsReadBeforeTheTouchedButtonActs) {
    EmptyStage stage;
    std::string name;
    std::string nameAtPress;
    const auto field = stage.add(TextField::create("Name", {"Fonts/Cooper.ttf", 50}, 8, {320, 84}), kHere);
    // The name is set only when the keyboard goes, so it must go before the touched button acts,
    // or the press would read an empty name.
    field->onKeyboardDetached = [&] { name = field->text(); };
    stage.add(Button::create(kPicture), kElsewhere)->onPress = [&] { nameAtPress = name; };

    stage.type("lost");
    stage.tap(kHere);
    EXPECT_TRUE(stage.device.keyboardShown);
    // Text typed before the field was touched is lost, and the line break and the stray byte are
    // dropped. Of the ten letters left eight fit, the backspace takes one, and the sun takes its
    // place. Counted in bytes, the limit would be reached after four Cyrillic letters.
    stage.type("Алек\n\xFFсандра");
    stage.engine().keyboard.backspace();
    stage.type("☀");
    stage.tap(kElsewhere);
    EXPECT_EQ(nameAtPress, "Алексан☀");
    EXPECT_FALSE(stage.device.keyboardShown);
}

}  // namespace
