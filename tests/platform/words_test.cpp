/*
 * Pins the words the player reads when the game refuses to start, loses its last changes or is
 * saving. The first test compares tables of sentences with what the platform functions return. The
 * second runs the calls that end the game in child processes and compares the whole of their
 * stderr. The third opens the saving panel in a running game and looks for its text.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

#include "harness/game.h"
#include "platform/refusal_window.h"
#include "platform/saving_dialog.h"

namespace {

using platform::Refusal;
using platform::SaveTrouble;

// Both fields only view their text. The rows are built from string literals, which live as long as
// the program; a view of a temporary std::string would dangle.
struct Said {
    std::string_view english;
    std::string_view russian;
};

// Written out, so that a row keyed to another reason, or the two languages swapped, shows here.
TEST(Words, EachReasonHasItsOwnInEitherLanguage) {
    // A new reason needs its row added by hand, since the loop below visits just the rows listed
    // here.
    const std::pair<Refusal, Said> refusals[] = {
        {Refusal::Failure,
         {"Mivu could not start, because something went wrong.\nPlease try again.",
          "Не удалось запустить Mivu: что-то пошло не так.\nПопробуйте ещё раз."}},
        {Refusal::MissingAssets,
         {"Mivu cannot start, because some of its files are missing.\nPlease install the game again.",
          "Mivu не может запуститься: не хватает части её файлов.\nПожалуйста, установите игру заново."}},
        {Refusal::AlreadyRunning,
         {"Mivu is already open.\nLook for its window on the screen or in the taskbar.",
          "Mivu уже открыта.\nПоищите её окно на экране или на панели задач."}},
        {Refusal::UnreadableSave,
         {"Mivu cannot start, because its saved game cannot be read.\nNothing has been deleted.",
          "Mivu не может запуститься: не удаётся прочитать сохранённую игру.\nНичего не удалено."}},
        {Refusal::NoRenderer,
         {"Mivu cannot start, because this computer could not open\na window to draw the game in.",
          "Mivu не может запуститься: на этом компьютере\nне удалось открыть окно, чтобы рисовать игру."}},
        {Refusal::DamagedAssets,
         {"Mivu had to stop, because one of its files is damaged.\nPlease install the game again.",
          "Mivu пришлось остановиться: один из её файлов повреждён.\nПожалуйста, установите игру заново."}},
        {Refusal::DamagedSaveCannotBeMoved,
         {"Mivu cannot start: its saved game cannot be read, and its folder\ncannot be written to, so the "
          "game cannot put it aside and begin anew.",
          "Mivu не может запуститься: не удаётся прочитать сохранённую игру,\nа в её папку нельзя "
          "записывать, чтобы отложить её и начать заново."}},
        {Refusal::NoSaveFolder,
         {"Mivu cannot start, because it found no folder\nto keep its saved game in.",
          "Mivu не может запуститься: не найдена папка,\nв которой хранить сохранённую игру."}},
    };
    const std::pair<SaveTrouble, Said> losses[] = {
        {SaveTrouble::Other,
         {"Mivu could not save the last changes,\nbecause something went wrong.",
          "Mivu не удалось сохранить последние изменения:\nчто-то пошло не так."}},
        {SaveTrouble::Busy,
         {"Mivu could not save the last changes,\nbecause another program is using the saved game.",
          "Mivu не удалось сохранить последние изменения:\nсохранённой игрой пользуется другая программа."}},
        {SaveTrouble::DiskFull,
         {"Mivu could not save the last changes,\nbecause the disk is full.",
          "Mivu не удалось сохранить последние изменения:\nдиск заполнен."}},
        {SaveTrouble::Unwritable,
         {"Mivu could not save the last changes,\nbecause the folder of the saved game cannot be written to.",
          "Mivu не удалось сохранить последние изменения:\nв папку сохранённой игры нельзя записывать."}},
    };
    // Any language but Russian reads English.
    const auto expectSaid = [](const auto& words, const Said& said) {
        // `words` is anything that can be called with a language, so the same three checks serve a
        // lambda bound to a reason and a plain function.
        EXPECT_EQ(words("en"), said.english);
        EXPECT_EQ(words("de"), said.english);
        EXPECT_EQ(words("ru"), said.russian);
    };
    for (const auto& [why, said] : refusals) {
        // The expectations sit in one shared lambda, so without this trace a failure would not
        // tell which row it came from.
        SCOPED_TRACE("refusal " + std::to_string(int(why)));
        expectSaid([why](std::string_view language) { return platform::refusalWords(why, language); }, said);
    }
    for (const auto& [why, said] : losses) {
        SCOPED_TRACE("loss " + std::to_string(int(why)));
        expectSaid([why](std::string_view language) { return platform::lossWords(why, language); }, said);
    }
    // The Russian word is spelt in Cyrillic letters that look like the Latin ones, so the two
    // strings differ in their bytes though hardly on the screen.
    expectSaid(platform::closingWord, {"OK", "ОК"});
    expectSaid(platform::savingWords, {"Saving…", "Сохранение…"});
}

// Where no window can show, as without a display, its words follow the line of details on stderr, on one line
// of their own, in the player's language. Each is told in a process of its own, as the game ends with it.
TEST(Words, WithoutADisplayGoToStderrOnOneLineInThePlayersLanguage) {
    // Builds the expected line: "a,\nb" becomes "mivu: a, b\n".
    const auto oneLine = [](std::string_view words) {
        std::string line = "mivu: " + std::string(words) + "\n";
        // Stops one short of the end to keep the closing newline. Going up to end() would turn
        // that into a space too, and the exact match below would fail.
        std::replace(line.begin(), line.end() - 1, '\n', ' ');
        return line;
    };
    const auto withoutADisplay = [](const char* locale) {
        // By convention LC_ALL and LC_MESSAGES outrank LANG, so a value inherited from the machine
        // that runs the test could otherwise decide the language.
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "LC_ALL", "LC_MESSAGES"})
            unsetenv(variable);
        setenv("LANG", locale, 1);
    };
    // The first of each pair goes into the environment, the second to the functions that give the
    // words. The test thus also needs "ru_RU.UTF-8" to be understood as Russian.
    for (const auto& [locale, language] : {std::pair{"en_GB.UTF-8", "en"}, std::pair{"ru_RU.UTF-8", "ru"}}) {
        SCOPED_TRACE(locale);
        // The changed environment stays in the child process and does not reach later tests. StrEq
        // is matched against all of stderr, so one stray line fails it. tellLoss returns the exit
        // status, which std::exit hands on to the check.
        EXPECT_EXIT(
            {
                withoutADisplay(locale);
                std::exit(platform::tellLoss(SaveTrouble::DiskFull));
            },
            testing::ExitedWithCode(EXIT_FAILURE),
            testing::StrEq(oneLine(platform::lossWords(SaveTrouble::DiskFull, language))));
        // Unlike tellLoss, refuse is also given a line of details, which must come first and end
        // with a newline of its own.
        EXPECT_EXIT(
            {
                withoutADisplay(locale);
                std::exit(platform::refuse(Refusal::NoSaveFolder, "nowhere to save"));
            },
            testing::ExitedWithCode(EXIT_FAILURE),
            testing::StrEq("mivu: nowhere to save\n" +
                           oneLine(platform::refusalWords(Refusal::NoSaveFolder, language))));
    }
}

// Looks for one text and rules out the other, so a panel that showed both languages would fail.
TEST(Words, TheSavingPanelShowsThePlayersLanguage) {
    for (const auto& [language, shown, other] :
         {std::tuple{"en", "Saving…", "Сохранение…"}, std::tuple{"ru", "Сохранение…", "Saving…"}}) {
        SCOPED_TRACE(language);
        harness::Game game({}, {.language = language});
        // The call is not told which game to open in, so `game` must already stand by now.
        platform::openSavingDialog();
        game.step();
        EXPECT_TRUE(game.showsText(shown));
        EXPECT_FALSE(game.showsText(other));
    }
}

}  // namespace
