/*
 * Checks what depends on time passing: timers, actions and the change from one scene to another.
 * The stage runs at sixty frames a second, so times turn into frame numbers that can be compared
 * exactly: 0.1 seconds are 6 frames. A layer that counts its updates and notes the count at each
 * beat serves both as the clock for the timers and as a scene to change to.
 */
#include <gmock/gmock.h>

#include "engine/action.h"
#include "harness/empty_stage.h"

namespace {

using namespace engine;
using harness::EmptyStage;
using testing::ElementsAre;

// Notes the frame of each timed step.
struct Metronome : Layer {
    void init() override { scheduleUpdate(); }
    void update(float /*seconds*/) override { ++frame; }
    void beat() { beats.push_back(frame); }
    void beatThrice() {
        beat();
        // Schedules itself again from within its own call, which works only if the one-shot no
        // longer counts as pending by then.
        if (beats.size() < 3) scheduleOnce(&Metronome::beatThrice, 0.1);
    }

    int frame = 0;
    std::vector<int> beats;
};

Ref<Metronome> addMetronome(EmptyStage& stage) {
    auto metronome = stage.add(std::make_shared<Metronome>());
    // make_shared only constructs, and without init no updates would be scheduled and the count
    // would stay at 0.
    metronome->init();
    return metronome;
}

TEST(Timers, ReschedulingChangesTheIntervalAndKeepsTheTimeGoneBy) {
    EmptyStage stage;
    const auto metronome = addMetronome(stage);
    metronome->schedule(&Metronome::beat, 0.3F);
    stage.step(40);
    // At frame 40 four frames have gone by since the beat at 36. They count towards the new
    // interval of 6, so the next beat comes at 42; starting afresh would put it at 46.
    metronome->schedule(&Metronome::beat, 0.1);
    stage.step(8);
    metronome->unschedule(&Metronome::beat);
    stage.step(30);
    EXPECT_THAT(metronome->beats, ElementsAre(18, 36, 42, 48));
}

TEST(Timers, APendingOneShotIsNotPutOffAndMayScheduleItself) {
    EmptyStage stage;
    const auto metronome = addMetronome(stage);
    metronome->scheduleOnce(&Metronome::beatThrice, 0.5);
    stage.step(20);
    // Asked again at frame 20, the call still comes at 30, not at 50.
    metronome->scheduleOnce(&Metronome::beatThrice, 0.5);
    stage.step(100);
    EXPECT_THAT(metronome->beats, ElementsAre(30, 36, 42));
}

TEST(Actions, MovesAddUpAndALoneMoveArrivesExactly) {
    EmptyStage stage;
    const auto both = stage.add(Node::create());
    both->runAction(moveBy(1, {100, 0}));
    // Both moves change the same position at once, so each has to add its own share instead of
    // setting the place outright. The sum of many small steps is compared with a tolerance, the
    // lone move exactly.
    both->runAction(moveBy(0.5, {0, 50}));
    const auto alone = stage.add(Node::create(), {0.1, 0.7});
    alone->runAction(moveTo(0.7, {333.3, 77.7}));
    stage.wait(1);
    EXPECT_NEAR((both->position - Vec2(100, 50)).length(), 0, 0.01);
    EXPECT_EQ(alone->position, Vec2(333.3, 77.7));
    EXPECT_FALSE(both->isTicking());
}

TEST(Actions, RepetitionsLoseNoTimeAndACallbackMayRemoveItsNode) {
    EmptyStage stage;
    int rounds = 0;
    auto node = stage.add(Node::create());
    const std::weak_ptr<Node> watched = node;
    // A round lasts as long as its longest part, 0.025 seconds or one and a half frames. Carrying
    // the rest over into the next round gives 40 in 60 frames; starting each round on a new frame
    // would give 30.
    node->runAction(
        repeatForever(sequence({together({scaleTo(0.025, 2), rotateBy(0.01, 1)}), call([&] { ++rounds; })})));
    stage.wait(1);
    EXPECT_EQ(rounds, 40);
    EXPECT_FLOAT_EQ(node->rotation, 40);

    // The node goes while its own sequence runs, with hide still to come. The handle is captured
    // by reference, as a copy held in the action would keep the node alive, and discard has to
    // empty it for the node to expire.
    node->runAction(sequence({call([&] { discard(node); }), hide()}));
    stage.step(2);
    EXPECT_TRUE(watched.expired());
}

TEST(Scenes, TheLastRequestWinsAtTheEndOfTheFrame) {
    EmptyStage stage;
    const Ref<Scene> last = makeScene<Metronome>();
    replaceScene(makeScene<Metronome>());
    replaceScene(last);
    // A request changes nothing until the frame ends.
    EXPECT_FALSE(stage.screen<Metronome>());
    stage.step();
    EXPECT_EQ(stage.engine().stage.scene(), last.get());
}

TEST(Scenes, DuringAFadeOnlyTheOldActionsRun) {
    EmptyStage stage;
    const auto old = addMetronome(stage);
    const auto button = stage.add(Button::create("Kits/Close.png"), {300, 300});
    button->onPress = [] { FAIL() << "touched during the fade"; };
    button->runAction(rotateBy(0.4, 90));
    replaceScene(makeScene<Metronome>(), {0.5, {73, 49, 22}});
    stage.step();
    stage.tap(*button);
    stage.step(13);
    EXPECT_EQ(stage.colourAt({300, 300}), Colour(73, 49, 22));
    stage.step(15);
    // The old scene is updated only in the frame that began the change, and the new one not at all
    // yet. The turn of 0.4 seconds reaches 90 because the old actions go on past the middle of the
    // fade, where its colour covers everything.
    EXPECT_EQ(old->frame, 1);
    EXPECT_EQ(button->rotation, 90);
    EXPECT_EQ(stage.screen<Metronome>()->frame, 0);
}

}  // namespace
