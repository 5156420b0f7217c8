/*
 * Checks what the desktop build does before a game can run: reading its options, telling whole
 * pictures and asset folders from damaged ones, and finding the language and the save file. The
 * folder tests write small files beside an assets.list and ask for a verdict after each change, so
 * every step builds on the files left by the one before. The last test works through environment
 * variables, which belong to the whole process.
 */
#include <gmock/gmock.h>

#include "baker/sources.h"
#include "harness/fakes.h"
#include "platform/desktop_device.h"
#include "platform/options.h"
#include "platform/png_size.h"
#include "platform/start_refused.h"

namespace {

using Arguments = std::vector<std::string_view>;

TEST(Options, TakeASizeAndRefuseAnythingElse) {
    EXPECT_EQ(platform::parseOptions(Arguments{"--size", "540x960"}).size, engine::Size(540, 960));
    // The first entry names its type so that the compiler can tell what the other braces are.
    // Refused are a missing value, a missing or zero side, trailing text, a number too large to
    // hold, and an unknown option.
    for (const Arguments& bad : {Arguments{"--size"},
                                 {"--size", "540"},
                                 {"--size", "0x960"},
                                 {"--size", "540x960x"},
                                 {"--size", "540x99999999999"},
                                 {"--fast"}}) {
        EXPECT_THROW(platform::parseOptions(bad), std::invalid_argument) << bad.back();
    }
}

TEST(Desktop, ATruncatedPictureNeverReachesTheDecoder) {
    const std::filesystem::path icon = platform::assetsFolder() / "Icon.png";
    EXPECT_EQ(platform::pngSize(icon), engine::Size(128, 128));
    const harness::TemporaryFolder folder;
    // A PNG has its width and height in bytes 16 to 23. So 20 bytes cut the size itself, while 40
    // and 2000 keep it and are refused for what is missing behind it.
    for (const size_t kept : {0, 20, 40, 2000}) {
        art::writeFile(folder.path / "cut.png", art::readSource(icon).substr(0, kept));
        EXPECT_FALSE(platform::pngSize(folder.path / "cut.png")) << kept;
    }
}

TEST(Desktop, AnAssetsFolderIsWholeWhenItHoldsEveryFileTheBakerListedAtItsSize) {
    EXPECT_TRUE(platform::holdsEveryAsset(platform::assetsFolder()));
    const harness::TemporaryFolder folder;
    EXPECT_FALSE(platform::holdsEveryAsset(folder.path)) << "empty";
    const std::filesystem::path done = folder.path / "UI/Done.png";
    std::filesystem::create_directory(folder.path / "UI");
    art::writeFile(folder.path / "UI/Back.png", "back");
    // Each line is a size in bytes, a space and a path from the folder, closed by a line break.
    // Here both files must have 4 bytes, as "back" has.
    art::writeFile(folder.path / "assets.list", "4 UI/Back.png\n4 UI/Done.png\n");
    EXPECT_FALSE(platform::holdsEveryAsset(folder.path)) << "one missing";
    // Too short, empty and too long are all refused: 2, 0 and 5 bytes where the list says 4.
    for (const std::string bytes : {"do", "", "done!"}) {
        art::writeFile(done, bytes);
        EXPECT_FALSE(platform::holdsEveryAsset(folder.path)) << "one of " << bytes.size() << " bytes";
    }
    art::writeFile(done, "done");
    EXPECT_TRUE(platform::holdsEveryAsset(folder.path));

    // A damaged list, as a broken download leaves it, is refused, and not taken to end where it is damaged:
    // the file listed after the damage is missing.
    const struct {
        const char* what;
        const char* list;
    } damagedLists[] = {
        {"empty", ""},
        {"a line with no size", "4 UI/Back.png\nUI/Done.png\n4 UI/Gone.png\n"},
        {"a size with no name", "4 UI/Back.png\n4\n4 UI/Gone.png\n"},
        {"a size that is not a number", "4 UI/Back.png\nfour UI/Done.png\n4 UI/Gone.png\n"},
        {"cut in a name", "4 UI/Back.png\n4 UI/Do"},
        {"cut after a size", "4 UI/Back.png\n4"},
        {"cut after the space behind a size", "4 UI/Back.png\n4 "},
    };
    // Both files are whole at this point, so each refusal comes from the list. Where UI/Gone.png
    // follows the damage, it was never written, so a reader that skips the bad line fails as well
    // as one that stops there.
    for (const auto& [what, list] : damagedLists) {
        art::writeFile(folder.path / "assets.list", list);
        EXPECT_FALSE(platform::holdsEveryAsset(folder.path)) << what;
    }
    // The good list is put back, or the links below would be refused because of the last damaged
    // one.
    art::writeFile(folder.path / "assets.list", "4 UI/Back.png\n4 UI/Done.png\n");

    // As an install links a font to the system's, which may be a newer version of it.
    std::filesystem::remove(done);
    // The link may be made before its target exists, which is written next. Its 10 bytes do not
    // match the listed 4, but for a link it is enough that the target is not empty.
    std::filesystem::create_symlink(folder.path / "newer", done);
    art::writeFile(folder.path / "newer", "done again");
    EXPECT_TRUE(platform::holdsEveryAsset(folder.path)) << "linked";
    art::writeFile(folder.path / "newer", "");
    EXPECT_FALSE(platform::holdsEveryAsset(folder.path)) << "linked to an empty file";
}

// What a folder lacks is told by the first few files, in the list's order, and how many in all.
TEST(Desktop, AnIncompleteAssetsFolderNamesWhatItLacks) {
    const harness::TemporaryFolder folder;
    const std::string path = folder.path.string();
    // A folder that is not there and one without a list are told apart, though neither holds a
    // usable list.
    EXPECT_EQ(platform::lackingAssets(folder.path / "none", platform::checkAssets(folder.path / "none")),
              path + "/none is not there");
    EXPECT_EQ(platform::lackingAssets(folder.path, platform::checkAssets(folder.path)),
              path + " has no list of its files");

    // Each file gets 4 bytes, so a list that gives Cut.png 5 or 3 makes it count as lacking, while
    // it is there.
    for (const char* name : {"Back.png", "Done.png", "Cut.png"}) art::writeFile(folder.path / name, "four");
    // At most three names are spelled out and the rest are counted, so four lacking files end in
    // "and 1 more". A list that breaks off counts the lines before the damage: with "4Cut.png"
    // third, two files are known and Back.png behind it is not looked at.
    const struct {
        std::string list;
        std::vector<std::string> lacking;
        std::string said;  // none for a complete folder
    } lists[] = {
        {"4 Back.png\n4 Done.png\n", {}, ""},
        {"4 Back.png\n5 Cut.png\n4 Gone.png\n4 Done.png\n",
         {"Cut.png", "Gone.png"},
         path + " lacks 2 of its 4 files, missing or cut short: Cut.png, Gone.png"},
        {"4 A.png\n3 Cut.png\n4 Back.png\n4 B.png\n4 C.png\n",
         {"A.png", "Cut.png", "B.png", "C.png"},
         path + " lacks 4 of its 5 files, missing or cut short: A.png, Cut.png, B.png and 1 more"},
        {"4 Back.png\n4 Done.png\nfour Cut.png\n",
         {},
         path + " has a list of its files that breaks off after 2 of them"},
        {"4 Gone.png\n4 Done.png\n4Cut.png\n4 Back.png\n",
         {"Gone.png"},
         path +
             " has a list of its files that breaks off after 2 of them, and lacks 1 of its 2 files, missing "
             "or cut short: Gone.png"},
    };
    for (const auto& [list, lacking, said] : lists) {
        SCOPED_TRACE(list);
        art::writeFile(folder.path / "assets.list", list);
        const platform::AssetsCheck check = platform::checkAssets(folder.path);
        EXPECT_EQ(check.lacking, lacking);
        // An empty list of lacking files does not mean a complete folder, as the list itself may
        // break off. What counts is whether there is anything to say.
        EXPECT_EQ(platform::holdsEveryAsset(folder.path), said.empty());
        if (!said.empty()) {
            EXPECT_EQ(platform::lackingAssets(folder.path, check), said);
        }
    }
}

TEST(Desktop, LanguageAndSaveFileFollowTheEnvironment) {
    // Made once, before the variables change, so language() has to read them at each call.
    const platform::DesktopDevice device("");
    // The first of them that is set names the language.
    const struct {
        const char* all;
        const char* messages;
        const char* lang;
        const char* language;
    } locales[] = {
        {nullptr, nullptr, nullptr, "en"},
        {nullptr, nullptr, "ru_RU.UTF-8", "ru"},
        {nullptr, "ru_RU.UTF-8", "en_US.UTF-8", "ru"},
        {"en_GB", "ru_RU.UTF-8", "ru_RU.UTF-8", "en"},
        {"ru_RU", "en_GB.UTF-8", "en_US.UTF-8", "ru"},
    };
    // LC_ALL goes before LC_MESSAGES, and that before LANG. The language is the part before the
    // underscore, with or without an encoding behind it, and English if none is set.
    for (const auto& [all, messages, lang, language] : locales) {
        const std::pair<const char*, const char*> variables[] = {
            {"LC_ALL", all}, {"LC_MESSAGES", messages}, {"LANG", lang}};
        // A null removes the variable, so that a value from the row before cannot decide this one.
        for (const auto& [variable, value] : variables)
            value ? setenv(variable, value, 1) : unsetenv(variable);
        EXPECT_EQ(device.language(), language) << all << " " << messages << " " << lang;
    }

    setenv("HOME", "/home/kid", 1);
    // An empty XDG_DATA_HOME counts as unset, and the path falls back to the one under HOME.
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(platform::saveFile(), "/home/kid/.local/share/mivu/save.db");
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(platform::saveFile(), "/data/mivu/save.db");
    // Refused in words of its own, which say what is wrong.
    setenv("XDG_DATA_HOME", "data", 1);
    // The relative path "data" is not accepted as a data folder, and without HOME there is nothing
    // left to fall back on.
    unsetenv("HOME");
    EXPECT_THAT([] { platform::saveFile(); },
                testing::Throws<platform::StartRefused>(
                    testing::Field(&platform::StartRefused::why, platform::Refusal::NoSaveFolder)));
}

}  // namespace
