#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/application.h"
#include "platform/complain.h"
#include "platform/options.h"
#include "platform/refusal_window.h"
#include "platform/shell.h"

namespace {

constexpr int kBadArguments = 2;

// SDL turns SIGINT and SIGTERM into a request to quit, which saves on the way out. A closed terminal (SIGHUP)
// or a quit key (SIGQUIT) ends a desktop program just as normally, so each is passed on as SIGTERM.
void quitAsOnSigterm(int /*signal*/) {
    std::raise(SIGTERM);
}

}  // namespace

int main(int argc, char** argv) {
    platform::Options options;
    try {
        options = platform::parseOptions(std::vector<std::string_view>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& error) {
        platform::complain(error.what());
        return kBadArguments;
    }
    if (options.help) {
        std::fputs(platform::kHelp, stdout);
        return EXIT_SUCCESS;
    }
    if (options.version) {
        std::puts("mivu " MIVU_VERSION);
        return EXIT_SUCCESS;
    }

    // A script's background job starts with SIGINT ignored, and SDL would leave it so.
    std::signal(SIGINT, SIG_DFL);
    for (const int number : {SIGHUP, SIGQUIT}) {
        // Left ignored, as nohup asks, so that the game outlives its terminal.
        if (std::signal(number, quitAsOnSigterm) == SIG_IGN) std::signal(number, SIG_IGN);
    }

    int status = EXIT_SUCCESS;
    try {
        const auto application = mivu::createApplication();
        // The game's window is gone by the time a loss is told.
        const platform::SaveTrouble lost =
            platform::Shell(*application, platform::saveFile(), options.size).run();
        if (lost != platform::SaveTrouble::None) status = platform::tellLoss(lost);
    } catch (const platform::StartRefused& refusal) {
        status = platform::refuse(refusal.why, refusal.what());
    } catch (const std::exception& error) {
        status = platform::refuse(platform::Refusal::Failure, error.what());
    }
    SDL_Quit();
    return status;
}
