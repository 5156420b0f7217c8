#include "platform/refusal_window.h"

#include <SDL.h>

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

// For a parent, who may never have seen a terminal.
constexpr Words kWords[] = {
    {Refusal::Failure, "Mivu could not start because something went wrong. Please try again.",
     "Не удалось запустить Mivu: что-то пошло не так. Попробуйте ещё раз."},
    {Refusal::MissingAssets, "Mivu cannot start, because some of its files are missing. Please install the game again.",
     "Mivu не может запуститься: не хватает части её файлов. Пожалуйста, установите игру заново."},
    {Refusal::AlreadyRunning, "Mivu is already open. Look for its window on the screen or in the taskbar.",
     "Mivu уже открыта. Поищите её окно на экране или на панели задач."},
    {Refusal::UnreadableSave,
     "Mivu cannot start, because its saved game cannot be read. Nothing has been deleted.",
     "Mivu не может запуститься: не удаётся прочитать сохранённую игру. Ничего не удалено."},
    {Refusal::NoRenderer, "Mivu cannot start, because this computer could not open a window to draw the game in.",
     "Mivu не может запуститься: на этом компьютере не удалось открыть окно, чтобы рисовать игру."},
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
    // Fails, and does nothing, where there is no display.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, playerLanguage() == "ru" ? words.russian : words.english,
                             nullptr);
    return EXIT_FAILURE;
}

}  // namespace platform
