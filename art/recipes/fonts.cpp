#include "baker/sources.h"
#include "recipes/recipes.h"

namespace art {

// One free font stands behind every name the game asks for.
void orderFonts(Bakery& bakery) {
    std::string font = readSource(MIVU_FONT);
    for (const char* name : {"Fonts/Cooper.ttf", "Fonts/Marker Felt.ttf", "Fonts/System.ttf"}) {
        bakery.file(name, font, [font] { return font; });
    }
}

}  // namespace art
