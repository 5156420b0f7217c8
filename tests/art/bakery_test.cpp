/*
 * Bakes a tiny set of assets into a temporary folder and checks what is redone, kept or deleted,
 * and then which source files alter the code fingerprint. Every bake() call makes a new Bakery on
 * the same folder, so knowledge of earlier runs can only come from what they left on disk.
 */
#include "baker/bakery.h"

#include <gtest/gtest.h>

#include <fstream>

#include "baker/code_fingerprint.h"
#include "baker/sources.h"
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
    // The picture and the sheet count as one each, although both also get a 2x version.
    EXPECT_EQ(bake(4, true), 2);
    EXPECT_EQ(bake(4, true), 0);
    EXPECT_EQ(bake(5, true), 1);
    // Only the 2x half of the sheet is gone, and that alone must get the sheet baked again.
    remove(folder.path / "2x/Dots.png");
    EXPECT_EQ(bake(5, true), 1);
}

TEST_F(Baking, LeavesNoOutdatedFileForTheGameToFind) {
    bake(4, true);
    // Without the sheet in the list, its files have to go in both sizes while the picture's stay.
    bake(4, true, false);
    EXPECT_FALSE(has("Dots.plist") || has("Dots.png") || has("2x/Dots.png"));
    EXPECT_TRUE(has("2x/UI/Dot.png"));

    bake(5, false);
    EXPECT_FALSE(has("2x/UI/Dot.png"));
}

// A source tree in small: the baker's files, and the engine's beside them.
TEST(CodeFingerprint, ChangesWithEveryFileOfTheBakerAndTheEngineHeadersItIncludes) {
    const harness::TemporaryFolder root;
    const std::filesystem::path art = root.path / "art";
    const auto write = [&](const std::string& file, const std::string& text) {
        create_directories((root.path / file).parent_path());
        writeFile(root.path / file, text);
    };
    // size.h is reached only through chunk.h, so includes must be followed further than one step.
    // No file here includes node.h.
    write("art/baker/coverage.cpp", "#include \"engine/backend/chunk.h\"\n");
    write("art/baker/sound/voice.h", "");
    write("art/recipes/hat.cpp", "");
    write("src/engine/backend/chunk.h", "#include \"engine/backend/size.h\"\n");
    write("src/engine/backend/size.h", "");
    write("src/engine/node.h", "");

    std::size_t fingerprint = codeFingerprint(art);
    for (const char* shaping : {"art/baker/coverage.cpp", "art/baker/sound/voice.h", "art/baker/new.cpp",
                                "src/engine/backend/chunk.h", "src/engine/backend/size.h"}) {
        // Append mode also creates new.cpp, which does not exist yet. The temporary stream closes
        // at the end of the statement, so the text is on disk before the fingerprint is taken.
        std::ofstream(root.path / shaping, std::ios::app) << "// mended\n";
        EXPECT_NE(codeFingerprint(art), fingerprint) << shaping;
        // Moves the baseline along, so that each comparison sees the change of one file alone.
        fingerprint = codeFingerprint(art);
    }
    for (const char* other : {"art/recipes/hat.cpp", "src/engine/node.h"}) {
        std::ofstream(root.path / other, std::ios::app) << "// mended\n";
        EXPECT_EQ(codeFingerprint(art), fingerprint) << other;
    }
}

}  // namespace
}  // namespace art
