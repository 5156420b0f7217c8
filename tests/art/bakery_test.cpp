#include "baker/bakery.h"

#include <gtest/gtest.h>

#include "harness/fakes.h"

namespace art {
namespace {

class Baking : public testing::Test {
protected:
    // A picture of this width, and a sheet unless it is left out. Returns how many had to be baked.
    int bake(double width, bool hiDpi, bool withSheet = true) {
        Bakery bakery(folder.path, hiDpi);
        bakery.picture("UI/Dot.png", Svg::blank(width, 4));
        if (withSheet) bakery.sheet("Dots.plist", {{"One.png", Svg::blank(4, 4)}});
        return bakery.bake();
    }

    bool has(const char* asset) const { return exists(folder.path / asset); }

    harness::TemporaryFolder folder;
};

TEST_F(Baking, RedoesOnlyWhatHasChangedOrIsGone) {
    EXPECT_EQ(bake(4, true), 2);
    EXPECT_EQ(bake(4, true), 0);
    EXPECT_EQ(bake(5, true), 1);
    remove(folder.path / "2x/Dots.png");
    EXPECT_EQ(bake(5, true), 1);
}

TEST_F(Baking, LeavesNoOutdatedFileForTheGameToFind) {
    bake(4, true);
    bake(4, true, false);
    EXPECT_FALSE(has("Dots.plist") || has("Dots.png") || has("2x/Dots.png"));
    EXPECT_TRUE(has("2x/UI/Dot.png"));

    bake(5, false);
    EXPECT_FALSE(has("2x/UI/Dot.png"));
}

}  // namespace
}  // namespace art
