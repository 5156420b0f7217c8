#include <gmock/gmock.h>

#include "harness/empty_stage.h"

namespace {

using namespace engine;
using harness::EmptyStage;

struct Rewards : AdListener {
    void reward(const std::string& /*placement*/) override { ++count; }
    int count = 0;
};

TEST(AdKit, RewardsOnceAndOnlyForACardWatchedToItsEnd) {
    EmptyStage stage;
    const auto rewards = std::make_shared<Rewards>();
    adKit().setListener(rewards);
    adKit().show("rwrd");
    stage.step();
    EXPECT_FALSE(stage.shows("AdCard.png")) << "not prepared";

    adKit().prepare("rwrd");
    adKit().show("rwrd");
    stage.wait(4.5);
    EXPECT_TRUE(stage.showsText("1"));
    stage.tap("Close.png");
    // Long enough for the closed card to have run to its end, so a reward that is still on its way
    // would be counted here.
    stage.wait(10);
    EXPECT_EQ(rewards->count, 0);

    // Shown without another prepare(), as the one above still serves after a card that was closed
    // early.
    adKit().show("rwrd");
    stage.wait(15);
    EXPECT_EQ(rewards->count, 1);
    EXPECT_FALSE(stage.shows("AdCard.png"));
    EXPECT_THAT(stage.device.missing, testing::IsEmpty());
}

// How many requests, each in a new process, it takes for the prompt to show; 0 for never.
int requestsUntilShown(EmptyStage& stage, const ReviewPrompt& prompt) {
    // Twelve requests cover two full rounds of five, so 0 means the prompt stays away and is not
    // just late.
    for (int request = 1; request <= 12; ++request) {
        // Each request comes from a fresh launch, so the count of them has to outlast the process.
        stage.relaunch();
        reviewKit().request(prompt);
        stage.step();
        if (stage.showsText(prompt.title)) return request;
    }
    return 0;
}

TEST(ReviewKit, AsksAtTheFifthRequestUntilItIsAnswered) {
    std::string heard;
    const ReviewPrompt prompt{.title = "Rate",
                              .cancelButton = "no",
                              .rateButton = "yes",
                              .laterButton = "later",
                              .onDeclineToRate = [&] { heard += "no"; },
                              .onRate = [&] { heard += "yes"; },
                              .onRemindLater = [&] { heard += "later "; }};
    for (const std::string answer : {"yes", "no"}) {
        EmptyStage stage({.storeAddress = "https://store.example"});
        heard.clear();
        // Answering "later" starts the count again, and the prompt returns after five more
        // requests. The second answer settles it for good.
        for (const std::string& text : {std::string("later"), answer}) {
            ASSERT_EQ(requestsUntilShown(stage, prompt), 5);
            stage.tap(*stage.findText(text));
        }
        EXPECT_EQ(requestsUntilShown(stage, prompt), 0);
        EXPECT_EQ(heard, "later " + answer);
        // Agreeing to rate opens the store's address once, and declining opens nothing.
        EXPECT_EQ(stage.device.openedAddresses.size(), answer == "yes" ? 1U : 0U);
    }
    // With no store address there is nowhere to send the player, and the prompt does not appear.
    EmptyStage unlisted;
    EXPECT_EQ(requestsUntilShown(unlisted, prompt), 0);
}

}  // namespace
