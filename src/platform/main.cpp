#include <csignal>
#include <cstdlib>
#include <vector>

#include "app/application.h"
#include "platform/complain.h"
#include "platform/options.h"
#include "platform/shell.h"

namespace {

constexpr int kBadArguments = 2;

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

    // A script's background job starts with SIGINT ignored, and SDL would leave it so.
    std::signal(SIGINT, SIG_DFL);

    int status = EXIT_SUCCESS;
    try {
        const auto application = mivu::createApplication();
        platform::Shell(*application, platform::saveFile(), options.size).run();
    } catch (const std::exception& error) {
        platform::complain(error.what());
        status = EXIT_FAILURE;
    }
    SDL_Quit();
    return status;
}
