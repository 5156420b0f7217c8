#include "baker/sound/encoding.h"
#include "baker/sound/mixer.h"
#include "baker/sources.h"
#include "recipes/recipes.h"

namespace art {

// sounds/Audio/Foo.mp3.score becomes Audio/Foo.mp3.
// A change to an instrument bakes them again, as the baker's own code is a source of every file.
void orderSounds(Bakery& bakery) {
    for (std::filesystem::path path : listSources("sounds", ".score")) {
        const std::string score = readSource("sounds" / path);
        path.replace_extension();
        bakery.file(path, score, [score, format = path.extension()] {
            return sound::encode(sound::perform(sound::parseScore(score)), format);
        });
    }
}

}  // namespace art
