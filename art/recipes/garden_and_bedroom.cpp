/*
 * Draws the garden grounds, the title screen and the bedroom's windows and beds for the variants
 * that the catalogue lists. Grounds, windows and title are drawn once by day, and their night
 * pictures are derived by swapping the sky and tinting the sunlit land. Beds have no night
 * picture; instead, hidden groups in one drawing are switched on for one or two sleepers.
 */
#include <set>

#include "catalogue/furnishings.h"
#include "recipes/recipes.h"

namespace art {
namespace {

using mivu::InteriorSlot;
using mivu::slotInfo;

// The share is how far a colour moves towards the light: 0 would leave it alone and 1 would
// replace it.
struct Moonlight {
    const char* colour = "#0034cc";
    double share = 0.36;
};

// Yellow under plain blue turns grey, so the sand has a stronger and more violet light.
constexpr int kBeachGround = 2;
constexpr Moonlight kBeachMoonlight{"#2430dc", 0.52};
constexpr double kDarkness = 0.12;

// The same drawing with every colour dimmed and moved towards blue.
Svg moonlit(Svg drawing, const Moonlight& light) {
    constexpr size_t kDigits = 6;
    const std::string markup = drawing.markup();
    std::set<std::string> colours;
    for (size_t at = markup.find("\"#"); at != std::string::npos; at = markup.find("\"#", at + 1)) {
        // Takes colours of exactly six lowercase hex digits. "#ff9636" counts, while "#fff" and a
        // reference such as "#glow" end too early and are left as they are.
        if (markup.find_first_not_of("0123456789abcdef", at + 2) == at + 2 + kDigits)
            colours.insert(markup.substr(at + 1, kDigits + 1));
    }
    ColourMap blues;
    // The set gives each colour one entry, however often it occurs. In plain moonlight, the red of
    // white drops from 255 to about 224 by dimming, then to about 143 by the light.
    for (const std::string& colour : colours)
        blues.emplace_back(colour, mix(mix(colour, "#000000", kDarkness), light.colour, light.share));
    return drawing.recolour(blues);
}

Svg shown(Svg drawing, const std::string& hiddenGroup) {
    return drawing.setAttribute(hiddenGroup, "display", "inline");
}

// Templates are drawn by day. At night the sky is swapped, and the group "sunlit" turns blue where it
// lies, in "land", under the night's lights.
Svg byNight(Svg drawing, const Moonlight& light = {}) {
    if (drawing.has("day-sky")) drawing = shown(drawing.remove("day-sky"), "night-sky");
    // A drawing without sunlit land, such as one that is all sky, is finished here and needs no
    // night lights.
    if (!drawing.has("sunlit")) return drawing;
    // The land is copied out and tinted before the removal below, which takes the original away.
    const Svg land = moonlit(drawing.part("sunlit"), light);
    return shown(drawing.remove("sunlit").place(land, "", "land"), "night-lights");
}

void orderDayAndNight(Bakery& bakery, const std::string& source, const std::string& folder, int variant,
                      const Moonlight& light = {}) {
    // The variant's number names both the source and the pictures, as in ground_2.svg and
    // 2_Day.png.
    const std::string name = std::to_string(variant);
    const Svg drawing = Svg::load(source + name + ".svg");
    bakery.picture(folder + name + "_Day.png", drawing);
    bakery.picture(folder + name + "_Night.png", byNight(drawing, light));
}

}  // namespace

void orderGarden(Bakery& bakery) {
    for (const int variant : slotInfo(InteriorSlot::GardenGround).order) {
        orderDayAndNight(bakery, "templates/garden/ground_", "Environment/Garden/Garden_Ground/", variant,
                         variant == kBeachGround ? kBeachMoonlight : Moonlight{});
    }

    const Svg title = Svg::load("templates/garden/title.svg");
    bakery.picture("UI/MainMenu/MainMenuBackground.png", title);
    bakery.picture("UI/MainMenu/MainMenuNightBackground.png", byNight(title));
}

void orderBedroom(Bakery& bakery) {
    for (const int variant : slotInfo(InteriorSlot::BedroomWindow).order)
        orderDayAndNight(bakery, "templates/bedroom/window_", "Environment/Bedroom/Bedroom_Window/", variant);

    const std::string folder = "Environment/Bedroom/Bedroom_Bed/";
    for (const int variant : slotInfo(InteriorSlot::BedroomBed).order) {
        const std::string name = std::to_string(variant);
        const Svg bed = Svg::load("templates/bedroom/bed_" + name + ".svg");
        bakery.picture(folder + name + ".png", bed);
        // The bed is passed by value, so the single sleeper shown here does not turn up in the
        // picture for two.
        bakery.picture(folder + "Sleeping/" + name + ".png", shown(bed, "one-asleep"));
        bakery.picture(folder + "Sleeping/Two/" + name + ".png", shown(bed, "two-asleep"));
    }
}

}  // namespace art
