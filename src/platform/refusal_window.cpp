#include "platform/refusal_window.h"

#include <SDL.h>

#include <clocale>
#include <cstdlib>

#include "platform/complain.h"
#include "platform/desktop_device.h"

namespace platform {
namespace {

struct Words {
    Refusal why;
    const char* english;
    const char* russian;
};

// For a parent, who may never have seen a terminal. The window breaks lines only where they are broken here.
constexpr Words kWords[] = {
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

constexpr const char* kTitle = "Mivu";

const Words& wordsFor(Refusal why) {
    for (const Words& words : kWords) {
        if (words.why == why) return words;
    }
    return kWords[0];
}

}  // namespace

int refuse(Refusal why, const std::string& detail) {
    complain(detail);
    const Words& words = wordsFor(why);
    // The window's font covers the letters of the locale's character set, which is plain ASCII until a
    // program sets it; the words are UTF-8 whatever the locale.
    std::setlocale(LC_CTYPE, "C.UTF-8");
    // Fails, and does nothing, where there is no display.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle,
                             playerLanguage() == "ru" ? words.russian : words.english, nullptr);
    return EXIT_FAILURE;
}

}  // namespace platform
