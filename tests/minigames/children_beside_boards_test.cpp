/*
 * Checks by painted pixels, not by node boxes, that the children beside two of the boards are
 * neither covered nor cut off. Drawn hides and shows groups of a screen's nodes and records which
 * pixels a group changes. The test builds one Drawn for the children and one for all that lies
 * above them, then asks whether the first touches the screen's edge or comes too near the second.
 */
#include <gtest/gtest.h>

#include "harness/tour.h"
#include "minigames/falling_blocks/falling_blocks.h"
#include "minigames/memory_cards/memory_cards.h"

namespace mivu {
namespace {

using namespace harness;
using engine::Node;

// The pixels that one group of a screen's nodes draws, alone on the screen.
class Drawn {
public:
    // Paints the screen twice, first with all of its nodes hidden and then with only the group
    // visible. The pixels that differ belong to the group, so one that matches the bare screen's
    // colour is not counted. The nodes keep the visibility of the second painting, which does no
    // harm to a later Drawn because it sets every node again.
    Drawn(Game& game, const engine::Layer& screen, const std::function<bool(const Node&)>& inGroup)
        : width(int(game.graphics.pixelSize().width)), height(int(game.graphics.pixelSize().height)) {
        const auto paintShowing = [&](bool group) {
            for (const auto& node : screen.children()) node->visible = group && inGroup(*node);
            game.step();
            return game.graphics.paint();
        };
        const std::vector<uint32_t> empty = paintShowing(false);
        const std::vector<uint32_t> shown = paintShowing(true);
        for (size_t at = 0; at < shown.size(); ++at) drawn.push_back(shown[at] != empty[at]);
    }

    bool at(int x, int y) const {
        // Points outside the screen count as not drawn, so nearerThan() can search past the border
        // without checks of its own.
        return x >= 0 && y >= 0 && x < width && y < height && drawn[size_t(y * width + x)];
    }

    // Whether any of it lies on the outermost pixels of the screen.
    bool touchesTheEdge() const {
        for (int x = 0; x < width; ++x) {
            if (at(x, 0) || at(x, height - 1)) return true;
        }
        for (int y = 0; y < height; ++y) {
            if (at(0, y) || at(width - 1, y)) return true;
        }
        return false;
    }

    // The first of its pixels that comes nearer to the other than `gap` pixels, if any.
    std::optional<std::pair<int, int>> nearerThan(const Drawn& other, int gap) const {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (!at(x, y)) continue;
                // The window reaches `gap` pixels each way, corners included. With a gap of 4, a
                // pixel at offset (4, 4) is still too near and one at (5, 0) is not.
                for (int dy = -gap; dy <= gap; ++dy) {
                    for (int dx = -gap; dx <= gap; ++dx) {
                        if (other.at(x + dx, y + dy)) return std::pair(x, y);
                    }
                }
            }
        }
        return std::nullopt;
    }

private:
    int width;
    int height;
    // One flag for each pixel, row after row: pixel (x, y) is at y * width + x.
    std::vector<bool> drawn;
};

bool isBody(const Node& node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    return sprite && sprite->picture().find("_Body") != std::string::npos;
}

class ChildrenBesideTheBoard : public testing::TestWithParam<Setup> {};

// Nothing of the screen is drawn over the children, and they stand whole on it: a button touching them or an
// edge cutting them would show.
TEST_P(ChildrenBesideTheBoard, StandWholeAndFreeOfEverythingAboveThem) {
    constexpr int kGap = 4;
    // Functions, because each screen can be opened only once its own Game exists inside the loop.
    const std::pair<const char*, std::function<engine::Ref<engine::Layer>(Game&)>> games[] = {
        {"FallingBlocks", [](Game& game) { return game.open<FallingBlocks>(); }},
        {"MemoryCards", [](Game& game) { return game.open<MemoryCards>(); }},
    };
    for (const auto& [name, open] : games) {
        SCOPED_TRACE(name);
        Game game(kTourists, GetParam());
        dressUp();
        const engine::Ref<engine::Layer> screen = open(game);
        std::vector<engine::Ref<Node>> bodies;
        for (const auto& node : screen->children()) {
            if (isBody(*node)) bodies.push_back(node);
        }
        ASSERT_EQ(bodies.size(), 2U);
        // Taken from the first body and used for both. Nodes at this same height are not counted
        // as lying above.
        const int childrenZ = bodies.front()->z();
        const Drawn children(game, *screen, isBody);
        const Drawn above(game, *screen, [&](const Node& node) { return node.z() > childrenZ; });
        // A body cut by the edge would still have pixels in the outermost row or column.
        EXPECT_FALSE(children.touchesTheEdge());
        // The message after the check reads `near`, which is fine because it is evaluated only
        // when the check fails, and then there is a value.
        const auto near = children.nearerThan(above, kGap);
        EXPECT_FALSE(near) << "at pixel " << near->first << "," << near->second;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ChildrenBesideTheBoard,
                         testing::Values(Setup{}, Setup{.screen = kPhoneScreen, .language = "ru"},
                                         Setup{.screen = kTabletScreen}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the height is cut to a whole number. The names must also
                             // differ, so a further Setup needs a height of its own.
                             return "Height" + std::to_string(int(info.param.screen.height));
                         });

}  // namespace
}  // namespace mivu
