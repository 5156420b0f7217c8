/*
 * Draws what a child wears on the head or back, in each of its colours. accessoryDrawing finds the
 * garment's row in kAccessories, loads its SVG and swaps the blue it is drawn in for the wanted
 * colour; orderAccessories calls it for one variant after another and orders the results.
 */
#include <algorithm>

#include "recipes/child/head_layers.h"
#include "recipes/garment_colours.h"
#include "recipes/recipes.h"

namespace art {
namespace {

using namespace mivu;

struct Accessory {
    Garment garment;
    const char* folder;
    GarmentColour base;  // variant 0; the others take their swatch's colour
};

// The garment's name is joined on as plain text, so the final slash is needed.
constexpr const char* kOnHead = "child/head/accessories/";
constexpr const char* kOnBack = "child/wings/";

constexpr Accessory kAccessories[] = {
    {Garment::Headphones_1, kOnHead, {"yellow", "#ffd83d", "#eab221", "#fff2a8"}},
    {Garment::Headphones_2, kOnHead, {"lilac", "#b08cf0", "#8c66d6", "#e6d8ff"}},
    {Garment::NekoEars, kOnHead, {"white", "#fdfbf7", "#dcd8e4", "#ffffff"}},
    {Garment::WitchHat, kOnHead, {"midnight", "#4b4273", "#362f58", "#a690e8"}},
    {Garment::DogEars, kOnHead, {"brown", "#b9783f", "#955a2d", "#ffe9c4"}},
    {Garment::DeerEars, kOnHead, {"fawn", "#cf8f55", "#ab6c3a", "#ffeed6"}},
    {Garment::Wings1, kOnBack, {"snow", "#f4f6ff", "#d3daf2", "#ffffff"}},
    {Garment::Wings2, kOnBack, {"sky", "#6fc3fa", "#4583dd", "#d2f0ff"}},
};

}  // namespace

Svg accessoryDrawing(Garment garment, int variant) {
    // The garment must have a row in the table, as the result of the search is used directly.
    const Accessory& accessory = *std::ranges::find(kAccessories, garment, &Accessory::garment);
    const GarmentInfo& info = garmentInfo(garment);
    const GarmentColour& from = garmentColour("blue");
    // Variant 0 has no swatch, so the swatches are one behind: variant 1 takes colors[0].
    const GarmentColour to = variant == 0 ? accessory.base : garmentColour(artWord(info.colors[variant - 1]));
    return Svg::load(std::string(accessory.folder) + info.name + ".svg")
        .recolour({{from.main, to.main}, {from.shade, to.shade}, {from.light, to.light}});
}

void orderAccessories(Bakery& bakery) {
    for (const Accessory& accessory : kAccessories) {
        // Depends on the garment and the pose alone, so it serves all the variants.
        const Placement placement = garmentPlacement(accessory.garment, ChildPose::Base);
        for (int variant = 0; garmentInfo(accessory.garment).hasVariant(variant); ++variant) {
            const Svg drawing = accessoryDrawing(accessory.garment, variant);
            // The witch hat is not held by its centre; its canvas is laid out about its anchor instead.
            const bool centred = accessory.garment != Garment::WitchHat;
            bakery.picture(artFile(accessory.garment, variant), drawing,
                           centred ? std::optional(pixelAt(drawing, placement)) : std::nullopt);
        }
    }
}

}  // namespace art
