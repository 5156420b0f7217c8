#include <gmock/gmock.h>

#include "app/application.h"
#include "baker/sources.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_graphics.h"
#include "robustness/every_screen.h"
#include "robustness/monkey.h"

namespace robustness {
namespace {

namespace fs = std::filesystem;

// The game's assets, of which one in so many is missing or broken. There are few fonts and sounds, so
// those are hit more often.
struct DamagedAssets : harness::TemporaryFolder {
    DamagedAssets(Dice& dice, int oneIn) {
        const fs::path sound = platform::assetsFolder();
        const fs::recursive_directory_iterator everything(sound);
        for (const fs::path& file : std::set<fs::path>(begin(everything), end(everything))) {
            const fs::path name = file.lexically_relative(sound);
            const bool isRare = *name.begin() == "Fonts" || *name.begin() == "Audio";
            if (*name.begin() == "2x") continue;
            if (is_directory(file)) {
                create_directory(path / name);
            } else if (!dice.oneIn(isRare ? std::min(oneIn, 2) : oneIn)) {
                create_symlink(file, path / name);
            } else if (!dice.oneIn(4)) {
                art::writeFile(path / name, damaged(art::readSource(file), dice));
            }
        }
    }
};

void playEveryScreen(const harness::Setup& setup, Dice& dice, int touches) {
    harness::Game game({.children = 2, .gold = 90'000, .crystals = 900, .level = 20}, setup);
    Monkey monkey(game, dice);
    onEveryScreen(game, dice, [&] {
        for (int left = touches; left > 0; --left) monkey.touch();
    });
    EXPECT_FALSE(game.device.missing.empty());
    game.device.missing.clear();
}

TEST(DamagedAssets, EveryScreenRunsWithNoAssetsAtAll) {
    forEachSeed(1, [](Dice& dice) {
        const harness::TemporaryFolder nothing;
        playEveryScreen({.assets = nothing.path}, dice, 10);
    });
}

TEST(DamagedAssets, EveryScreenRunsWithSomeMissingOrBroken) {
    forEachSeed(3, [](Dice& dice) {
        const DamagedAssets assets(dice, dice.pick({1, 3, 10}));
        harness::Setup setup = anyDevice(dice);
        setup.assets = assets.path;
        playEveryScreen(setup, dice, 10);
    });
}

// Only here do the broken files meet the real decoders.
TEST(DamagedAssets, EveryScreenRunsOnTheRealBackends) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);  // or a hung test could not be interrupted
    forEachSeed(2, [](Dice& dice) {
        const DamagedAssets assets(dice, dice.pick({1, 3}));
        {
            // Told of what does not decode, which the game goes on without.
            harness::FakeDevice reports(assets.path);
            // Small, because every frame is painted in software.
            platform::SdlGraphics graphics(assets.path, reports, mivu::kDesignSize, engine::Size{96, 142});
            graphics.openWindow("Mivu", {});
            SDL_RenderSetVSync(graphics.sdlRenderer(), 0);  // or the test would run in real time
            platform::SdlAudio audio(assets.path, reports);
            playEveryScreen({.graphics = &graphics, .audio = &audio, .assets = assets.path}, dice, 1);
            for (const fs::path& file : art::listSources(assets.path / "Audio", ".mp3")) {
                audio.playEffect("Audio" / file);
                audio.playMusic("Audio" / file);
                audio.sleep();
                audio.wake();
            }
        }
        SDL_Quit();
    });
}

}  // namespace
}  // namespace robustness
