/*
 * Lays each save notice over each touchable screen of the tour and checks that it stays within the
 * visible area and hides no button or text. The notice is found by comparing the scene's nodes
 * before and after it is shown, and is removed before the next one. All this runs for several
 * screen sizes and in both languages, since the length of the words and the layout change the
 * boxes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "harness/tour.h"
#include "home/common/save_notice.h"

namespace {

using namespace engine;

constexpr SaveNotice kNotices[] = {SaveNotice::NotSaving, SaveNotice::PartSetAside, SaveNotice::SaveSetAside};

// What a notice over the screen must leave in sight: every control, the purse among them, and every text.
bool toBeSeen(const Ref<Node>& node) {
    return dynamic_cast<const Button*>(node.get()) || dynamic_cast<const Label*>(node.get());
}

class SaveNoticePlace : public testing::TestWithParam<harness::Setup> {};

// A notice may come while any screen that takes touches is up.
TEST_P(SaveNoticePlace, CoversNoButtonOrTextOfAnyScreen) {
    for (const harness::Stop& stop : harness::tour()) {
        harness::Game game(harness::kTourists, GetParam());
        harness::dressUp();
        stop.visit(game);
        game.step();
        if (!game.engine().stage.showsTouchableScene()) continue;
        const std::vector<Ref<Node>> before = game.nodes();
        for (const SaveNotice notice : kNotices) {
            mivu::showSaveNotice(*game.engine().stage.scene(), notice);
            const std::vector<Ref<Node>> after = game.nodes();
            // Nodes are compared by identity, and the first one that was not there before is taken
            // for the notice. It has to be a Label, as the cast to a reference below throws for
            // anything else.
            const auto shown = std::ranges::find_if(after, [&](const Ref<Node>& node) {
                return std::ranges::find(before, node) == before.end();
            });
            // An ASSERT, because the iterator is dereferenced next.
            ASSERT_NE(shown, after.end());
            const Rect box = (*shown)->worldBox();
            SCOPED_TRACE(stop.name + ", " + dynamic_cast<const Label&>(**shown).text());
            EXPECT_TRUE(visibleArea().contains(box));
            for (const Ref<Node>& node : before) {
                if (!toBeSeen(node) || !node->shownBox().overlaps(box)) continue;
                const auto* label = dynamic_cast<const Label*>(node.get());
                const auto* button = dynamic_cast<const Button*>(node.get());
                // toBeSeen() let only labels and buttons through, so when `label` is null,
                // `button` is not.
                ADD_FAILURE() << "covers " << (label ? label->text() : button->picture());
            }
            (*shown)->removeFromParent();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SaveNoticePlace,
                         testing::Values(harness::Setup{.language = "en"}, harness::Setup{.language = "ru"},
                                         harness::Setup{.screen = harness::kPhoneScreen, .language = "en"},
                                         harness::Setup{.screen = harness::kPhoneScreen, .language = "ru"},
                                         harness::Setup{.screen = harness::kTabletScreen, .language = "en"},
                                         harness::Setup{.screen = harness::kTabletScreen, .language = "ru"}),
                         [](const auto& info) {
                             // Test names must be unique and may hold only letters, digits and
                             // underscores. Hence the cast to int, which drops the decimal point,
                             // and hence the three screens need different heights.
                             return "Height" + std::to_string(int(info.param.screen.height)) + "_" +
                                    info.param.language;
                         });

}  // namespace
