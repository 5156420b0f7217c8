/*
 * Visits each stop of the tour in a game of its own, plays its swipes and saves a picture named
 * after the stop.
 */
#include <cstdio>

#include "harness/tour.h"
#include "platform/options.h"

// mivu_screenshots FOLDER LANGUAGE [--size WxH]: a picture of every stop of the tour.
int main(int argc, char** argv) try {
    if (argc < 3) throw std::invalid_argument("usage: mivu_screenshots FOLDER LANGUAGE [--size WxH]");
    // Options start after the two fixed arguments. With none given the range is empty and the
    // design size is used.
    const platform::Options options =
        platform::parseOptions(std::vector<std::string_view>(argv + 3, argv + argc));
    const harness::Setup setup{.screen = options.size.value_or(harness::kDesignScreen),
                               .language = argv[2],
                               .storeAddress = "store"};

    for (const harness::Stop& stop : harness::tour()) {
        harness::Game game(harness::kTourists, setup);
        harness::dressUp();
        stop.visit(game);
        for (int swipe = 0; swipe < stop.swipes; ++swipe) harness::playOn(game, swipe);
        game.wait(0.2);
        game.screenshot(std::filesystem::path(argv[1]) / (stop.name + ".png"));
    }
} catch (const std::exception& error) {
    // A wrong call and a failed stop both end here, with status 1.
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
