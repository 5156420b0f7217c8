#include "platform/refusal_window.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <csignal>
#include <cstdlib>

#include "platform/complain.h"
#include "platform/desktop_device.h"

namespace platform {
namespace {

template <class Why>
struct Words {
    Why why;
    const char* english;
    const char* russian;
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
int show(const Words<Why> (&table)[count], Why why) {
    const auto* found = std::ranges::find(table, why, &Words<Why>::why);
    const Words<Why>& words = found != std::end(table) ? *found : table[0];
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
    // Fails, and does nothing, where there is no display.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle,
                             playerLanguage() == "ru" ? words.russian : words.english, nullptr);
    return EXIT_FAILURE;
}

}  // namespace

int refuse(Refusal why, const std::string& detail) {
    complain(detail);
    return show(kRefusals, why);
}

int tellLoss(SaveTrouble why) {
    return show(kLosses, why);
}

}  // namespace platform
