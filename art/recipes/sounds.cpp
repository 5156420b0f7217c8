#include "baker/sound/encoding.h"
#include "baker/sound/mixer.h"
#include "baker/sources.h"
#include "recipes/recipes.h"

namespace art {

// sounds/Audio/Foo.mp3.score becomes Audio/Foo.mp3.
void orderSounds(Bakery& bakery) {
    // A change to an instrument must bake the sounds again, just as a change to a score does.
    std::string synthesiser;
    for (const char* extension : {".h", ".cpp"}) {
        for (const auto& path : listSources("baker/sound", extension))
            synthesiser += readSource("baker/sound" / path);
    }
    for (std::filesystem::path path : listSources("sounds", ".score")) {
        const std::string score = readSource("sounds" / path);
        path.replace_extension();
        bakery.file(path, score + synthesiser, [score, format = path.extension()] {
            return sound::encode(sound::perform(sound::parseScore(score)), format);
        });
    }
}

}  // namespace art
