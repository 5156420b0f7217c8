/*
 * Carries the parsed command line to main, which looks at help before version and starts the game
 * only when neither is set.
 */
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/geometry.h"

namespace platform {

// Printed with fputs, which adds no newline, so the text must end with its own.
inline constexpr const char* kHelp =
    "Mivu: look after a child, play mini-games, and dress up child and home.\n"
    "\n"
    "usage: mivu [--size WxH]\n"
    "  --size WxH   the window's size, such as 540x960; by default 768x1136, or less to fit the display\n"
    "  --help       this text\n"
    "  --version    the version\n"
    "\n"
    "The mouse is your finger. The first of LC_ALL, LC_MESSAGES and LANG that is set gives the language:\n"
    "Russian when it names it, such as ru_RU.UTF-8, and English otherwise.\n"
    "It is saved in $XDG_DATA_HOME/mivu/save.db (by default under ~/.local/share).\n";

struct Options {
    bool help = false;
    bool version = false;
    // Empty unless --size was given, which tells a default from a size asked for.
    std::optional<engine::Size> size;
};

// Throws std::invalid_argument with a line for the user.
Options parseOptions(std::span<const std::string_view> arguments);

}  // namespace platform
