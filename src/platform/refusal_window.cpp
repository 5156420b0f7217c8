#include "platform/refusal_window.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <string>

#include "platform/complain.h"
#include "platform/desktop_device.h"

namespace platform {
namespace {

template <class Why>
struct Words {
    Why why;
    std::string_view english;
    std::string_view russian;
};

// For a parent, who may never have seen a terminal. The window breaks lines only where they are broken here.
// The first of each table stands for anything not in it.
constexpr Words<Refusal> kRefusals[] = {
    {Refusal::Failure, "Mivu could not start, because something went wrong.\nPlease try again.",
     "Не удалось запустить Mivu: что-то пошло не так.\nПопробуйте ещё раз."},
    {Refusal::MissingAssets,
     "Mivu cannot start, because some of its files are missing.\nPlease install the game again.",
     "Mivu не может запуститься: не хватает части её файлов.\nПожалуйста, установите игру заново."},
    {Refusal::AlreadyRunning, "Mivu is already open.\nLook for its window on the screen or in the taskbar.",
     "Mivu уже открыта.\nПоищите её окно на экране или на панели задач."},
    {Refusal::UnreadableSave,
     "Mivu cannot start, because its saved game cannot be read.\nNothing has been deleted.",
     "Mivu не может запуститься: не удаётся прочитать сохранённую игру.\nНичего не удалено."},
    {Refusal::NoRenderer,
     "Mivu cannot start, because this computer could not open\na window to draw the game in.",
     "Mivu не может запуститься: на этом компьютере\nне удалось открыть окно, чтобы рисовать игру."},
    {Refusal::DamagedAssets,
     "Mivu had to stop, because one of its files is damaged.\nPlease install the game again.",
     "Mivu пришлось остановиться: один из её файлов повреждён.\nПожалуйста, установите игру заново."},
    {Refusal::DamagedSaveCannotBeMoved,
     "Mivu cannot start: its saved game cannot be read, and its folder\ncannot be written to, so the game "
     "cannot put it aside and begin anew.",
     "Mivu не может запуститься: не удаётся прочитать сохранённую игру,\nа в её папку нельзя записывать, "
     "чтобы отложить её и начать заново."},
    {Refusal::NoSaveFolder, "Mivu cannot start, because it found no folder\nto keep its saved game in.",
     "Mivu не может запуститься: не найдена папка,\nв которой хранить сохранённую игру."},
};

constexpr Words<SaveTrouble> kLosses[] = {
    {SaveTrouble::Other, "Mivu could not save the last changes,\nbecause something went wrong.",
     "Mivu не удалось сохранить последние изменения:\nчто-то пошло не так."},
    {SaveTrouble::Busy,
     "Mivu could not save the last changes,\nbecause another program is using the saved game.",
     "Mivu не удалось сохранить последние изменения:\nсохранённой игрой пользуется другая программа."},
    {SaveTrouble::DiskFull, "Mivu could not save the last changes,\nbecause the disk is full.",
     "Mivu не удалось сохранить последние изменения:\nдиск заполнен."},
    {SaveTrouble::Unwritable,
     "Mivu could not save the last changes,\nbecause the folder of the saved game cannot be written to.",
     "Mivu не удалось сохранить последние изменения:\nв папку сохранённой игры нельзя записывать."},
};

// As a Russian window has it, in Cyrillic letters.
constexpr std::string_view kClosingEnglish = "OK";
constexpr std::string_view kClosingRussian = "ОК";

// The cream paper, the brown ink and the dark edge of the wood of the game's pop-up panels, so that the
// window is seen to come from the game. The button is the paper's shade; its label turns to the wood under
// the pointer.
constexpr SDL_MessageBoxColor kPaper{255, 243, 214};
constexpr SDL_MessageBoxColor kPaperShade{236, 211, 160};
constexpr SDL_MessageBoxColor kInk{90, 58, 38};
constexpr SDL_MessageBoxColor kWoodEdge{138, 93, 59};

constexpr SDL_MessageBoxColorScheme gameColours() {
    SDL_MessageBoxColorScheme scheme{};
    scheme.colors[SDL_MESSAGEBOX_COLOR_BACKGROUND] = kPaper;
    scheme.colors[SDL_MESSAGEBOX_COLOR_TEXT] = kInk;
    scheme.colors[SDL_MESSAGEBOX_COLOR_BUTTON_BORDER] = kWoodEdge;
    scheme.colors[SDL_MESSAGEBOX_COLOR_BUTTON_BACKGROUND] = kPaperShade;
    scheme.colors[SDL_MESSAGEBOX_COLOR_BUTTON_SELECTED] = kWoodEdge;
    return scheme;
}

constexpr bool isRussian(std::string_view language) {
    return language == "ru";
}

constexpr const char* kTitle = "Mivu";

// The process that shows a message window; 0 until one is due.
pid_t shownBy = 0;

// In every process forked from here once a message is due, which on X11 is where SDL shows it: it is to end
// with the process that forked it, even by SIGKILL, which no handler sees.
void endWithParent() {
    if (shownBy == 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent may have ended before the line above.
    if (getppid() != shownBy) _exit(EXIT_FAILURE);
}

template <class Why, size_t count>
std::string_view wordsFor(const Words<Why> (&table)[count], Why why, std::string_view language) {
    const auto* found = std::ranges::find(table, why, &Words<Why>::why);
    const Words<Why>& words = found != std::end(table) ? *found : table[0];
    return isRussian(language) ? words.russian : words.english;
}

int show(std::string_view words) {
    static const bool guarded = pthread_atfork(nullptr, nullptr, endWithParent) == 0;
    shownBy = guarded ? getpid() : 0;
    // Nothing is left to save, so the signals that ask a program to end end it at once, window and all, in
    // place of SDL's request to quit, which nothing reads any more. One that was ignored from the start stays
    // so; SIGHUP and SIGQUIT are passed on as SIGTERM.
    for (const int number : {SIGINT, SIGTERM}) {
        if (std::signal(number, SIG_DFL) == SIG_IGN) std::signal(number, SIG_IGN);
    }
    // The window's font covers the letters of the locale's character set, which is plain ASCII until a
    // program sets it; the words are UTF-8 whatever the locale.
    std::setlocale(LC_CTYPE, "C.UTF-8");
    const std::string message(words);
    const std::string closing(closingWord(playerLanguage()));
    const SDL_MessageBoxButtonData button{
        SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0,
        closing.c_str()};
    static constexpr SDL_MessageBoxColorScheme kColours = gameColours();
    const SDL_MessageBoxData box{
        SDL_MESSAGEBOX_ERROR, nullptr, kTitle, message.c_str(), 1, &button, &kColours};
    int pressed = 0;
    // Where there is no display, a player who started the game from a terminal reads the words there.
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        std::string line = message;
        std::ranges::replace(line, '\n', ' ');
        complain(line);
    }
    return EXIT_FAILURE;
}

}  // namespace

int refuse(Refusal why, const std::string& detail) {
    complain(detail);
    return show(refusalWords(why, playerLanguage()));
}

int tellLoss(SaveTrouble why) {
    return show(lossWords(why, playerLanguage()));
}

std::string_view refusalWords(Refusal why, std::string_view language) {
    return wordsFor(kRefusals, why, language);
}

std::string_view lossWords(SaveTrouble why, std::string_view language) {
    return wordsFor(kLosses, why, language);
}

std::string_view closingWord(std::string_view language) {
    return isRussian(language) ? kClosingRussian : kClosingEnglish;
}

}  // namespace platform
