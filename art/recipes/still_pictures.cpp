#include "baker/sources.h"
#include "recipes/recipes.h"

namespace art {

// pictures/UI/Foo.svg becomes UI/Foo.png, with no recipe of its own.
void orderStillPictures(Bakery& bakery) {
    for (std::filesystem::path path : listSources("pictures", ".svg")) {
        const Svg drawing = Svg::load("pictures" / path);
        bakery.picture(path.replace_extension(".png"), drawing);
    }
}

}  // namespace art
