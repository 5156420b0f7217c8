/*
 * Reads the command line, lets the recipes place their orders with one Bakery, then bakes them or
 * writes the contact sheets. It exits with 2 for a wrong command line and 1 for a failure while
 * ordering or writing.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "baker/bakery.h"
#include "recipes/app_icon.h"
#include "recipes/recipes.h"

namespace {

constexpr const char* kUsage =
    "usage: mivu_bake FOLDER [--hidpi]                 bake what has changed into FOLDER\n"
    "       mivu_bake FOLDER --contact-sheets [WORD]   draw the contact sheets [with WORD in their name]\n"
    "       mivu_bake FOLDER --desktop-icons           bake the icon for a desktop's menu, at every size\n";

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::string mode = arguments.size() > 1 ? arguments[1] : "";
    const bool contactSheets = mode == "--contact-sheets";
    const bool desktopIcons = mode == "--desktop-icons";
    // A leading dash is refused so that an option given first is not taken for the folder.
    if (arguments.empty() || arguments[0].starts_with('-') ||
        !(mode.empty() || mode == "--hidpi" || contactSheets || desktopIcons)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    try {
        art::Bakery bakery(arguments[0], mode == "--hidpi");
        // Only the icons are ordered here, so bake removes whatever else this folder's ledger
        // lists.
        if (desktopIcons) {
            art::orderDesktopIcons(bakery);
        } else {
            art::orderEverything(bakery);
        }
        const std::string word = arguments.size() > 2 ? arguments[2] : "";
        const int written = contactSheets ? bakery.writeContactSheets(arguments[0], word) : bakery.bake();
        std::printf("%d baked into %s\n", written, arguments[0].c_str());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mivu_bake: %s\n", error.what());
        return 1;
    }
}
