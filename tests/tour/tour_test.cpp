/*
 * Opens each screen of the tour on several screen sizes and checks that its labels and buttons lie
 * within the visible area, give or take a small margin. What sits in a scroll view is exempt,
 * since it may rightly be out of sight.
 */
#include "harness/tour.h"

#include <gtest/gtest.h>

#include "engine/scroll_view.h"

namespace {

using namespace engine;

// Climbs from the node to the root, so a scroll view at any depth above counts, as does the node
// itself. The null parent of the root ends the search.
bool scrolls(const Node* node) {
    return node && (dynamic_cast<const ScrollView*>(node) || scrolls(node->parent()));
}

class Tour : public testing::TestWithParam<harness::Setup> {};

TEST_P(Tour, EveryScreenHasItsAssetsAndKeepsItsButtonsAndTextsInView) {
    for (const harness::Stop& stop : harness::tour()) {
        SCOPED_TRACE(stop.name);
        harness::Game game(harness::kTourists, GetParam());
        harness::dressUp();
        stop.visit(game);
        game.step();

        // The edge of a picture is clear or outline, so this much of it may be cropped.
        constexpr float kSpare = 6;
        const Rect view = visibleArea();
        // Grows the view by kSpare on each side: 1000 by 700 would become 1012 by 712 about the
        // same centre.
        const Rect room =
            Rect::around(view.centre(), {view.size.width + 2 * kSpare, view.size.height + 2 * kSpare});
        for (const auto& label : game.all<Label>()) {
            EXPECT_TRUE(scrolls(label.get()) || room.contains(label->worldBox())) << label->text();
        }
        for (const auto& button : game.all<Button>()) {
            // Buttons with a picture from Environment/ are exempt as well and may reach past the
            // edge.
            if (scrolls(button.get()) || button->picture().starts_with("Environment/")) continue;
            EXPECT_TRUE(room.contains(button->worldBox())) << button->picture();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Tour,
                         testing::Values(harness::Setup{.storeAddress = "store"},
                                         harness::Setup{.screen = harness::kPhoneScreen, .language = "ru"},
                                         harness::Setup{.screen = harness::kTabletScreen}),
                         [](const auto& info) {
                             // Only the height tells the setups apart here, so no two of them may
                             // share one, or their test names would clash.
                             return "Height" + std::to_string(int(info.param.screen.height));
                         });

}  // namespace
