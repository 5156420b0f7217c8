/*
 * Makes one sound save, edits a copy of it for each hostile case, and compares what the game makes
 * of it with the expected reading: at the start, after play in a room, and in the file once saved
 * again.
 */
#include <gmock/gmock.h>

#include "baker/sources.h"
#include "harness/hostile_saves.h"
#include "platform/sqlite_store.h"

namespace robustness {
namespace {

using harness::Game;
using harness::readingOf;
using mivu::childData;
using platform::SqliteStore;

// Each is read into range, shown where the names show and played on in a room, and then saved as the game
// writes it.
TEST(HostileSave, IsReadIntoRangeAndPlayedOnAndSavedAsTheGameWritesIt) {
    const harness::TemporaryFolder folder;
    const std::filesystem::path sound = folder.path / "sound.db";
    {
        SqliteStore store(sound);
        Game(harness::kHostileSaveFamily, {.store = &store}).background();
        // The sound save must give the default reading, so that a difference seen later comes from
        // the edits of the case.
        ASSERT_EQ(readingOf(store.load()), harness::SaveReading{});
    }
    for (const harness::HostileSave& save : harness::hostileSaves()) {
        SCOPED_TRACE(save.what);
        const harness::TemporaryFolder saves;
        const std::filesystem::path file = saves.path / "save.db";
        std::filesystem::copy_file(sound, file);
        {
            // The editor is closed at the end of this scope, before the game's own store opens the
            // file.
            SqliteStore editor(file);
            editor.load();
            ASSERT_TRUE(editor.commit(save.written));
        }

        SqliteStore store(file);
        Game game({.children = 0}, {.store = &store});
        EXPECT_EQ(readingOf(*childData), save.reads);
        game.open(mivu::Screen::Profile);
        EXPECT_TRUE(game.showsText(save.reads.name));
        EXPECT_TRUE(game.showsText(save.reads.secondName));
        game.open(mivu::Screen::Garden);
        game.wait(1);
        EXPECT_EQ(readingOf(*childData), save.reads);
        game.background();
        // The earlier checks look at the state in memory; this one shows that the corrected values
        // reached the store.
        EXPECT_EQ(readingOf(store.load()), save.reads);
    }
}

}  // namespace
}  // namespace robustness
