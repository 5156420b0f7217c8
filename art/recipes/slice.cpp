/*
 * Orders the art of the slicing game: a sheet of fruits and storm clouds, a sheet of combo
 * banners, and a picture for each swipe trail. Both sheets are built as lists of named frames and
 * handed over whole. Each fruit gives four frames: the whole, two halves made from one half
 * drawing, and a splash in its juice colour. The trails share one template and differ in three
 * gradient stops.
 */
#include "recipes/recipes.h"

namespace art {
namespace {

const std::string kFolder = "AdditionalGames/Slice/";

struct Fruit {
    std::string name;
    const char* juice;
};

const Fruit kFruits[] = {
    {"apple", "#fff0b8"},  {"banana", "#ffe265"}, {"carrot", "#ff9638"},
    {"orange", "#ffc04a"}, {"tomato", "#ff7a66"},
};

struct Trail {
    const char* picture;
    const char* tail;
    const char* middle;
    const char* head;
};

constexpr Trail kTrails[] = {
    {"motion.png", "#7fd0f7", "#c9f0ff", "#ffffff"},  {"motion1.png", "#f2645a", "#ff8fb1", "#ffd9e6"},
    {"motion2.png", "#ff9638", "#ffd23f", "#fff3d6"}, {"motion3.png", "#3f7fe0", "#4db5e8", "#c9f0ff"},
    {"motion4.png", "#7463c9", "#b9a8f5", "#ffd9f5"}, {"motion5.png", "#9a7ff0", "#ff6f8b", "#ffe27a"},
};

// The colour that recolour looks for in the splash. It has to match the drawing, or the splashes
// would not take the colour of their fruit.
constexpr const char* kTemplateJuice = "#ff7a66";
constexpr double kFruitSize = 80;  // the area that a swipe has to cross
constexpr double kSplashSize = 128;

void orderFruits(Bakery& bakery) {
    const Svg drawings = Svg::load("parts/sliced_fruit.svg");
    // Puts the part's origin in the middle of the canvas: at size 80 it runs from -40 to 40 both
    // ways.
    const auto centred = [&](const std::string& id, double size) {
        return drawings.part(id).setCanvas(-size / 2, -size / 2, size, size);
    };
    const auto half = [&](const Fruit& fruit, const std::string& transform) {
        return Svg::blank(kFruitSize / 2, kFruitSize).place(drawings.part(fruit.name + "-half"), transform);
    };

    std::vector<Frame> frames = {
        {"bomb.png", centred("storm-cloud", kFruitSize)},
        {"bomb-1.png", centred("drizzle", kSplashSize)},
        {"bomb-2.png", centred("thunderclap", kSplashSize)},
    };
    for (const Fruit& fruit : kFruits) {
        frames.push_back({fruit.name + ".png", centred(fruit.name, kFruitSize)});
        // The canvas is 40 by 80. Moving the origin to (40, 40) sets it on the right edge, so what
        // lies left of the origin is shown.
        frames.push_back({fruit.name + "-1.png", half(fruit, translate(kFruitSize / 2, kFruitSize / 2))});
        // Mirrored about its origin and then moved to (0, 40) on the left edge, so the same half
        // drawing serves the other side of the cut.
        frames.push_back({fruit.name + "-2.png", half(fruit, translate(0, kFruitSize / 2) + " scale(-1 1)")});
        frames.push_back({fruit.name + "-3.png",
                          centred("splash", kSplashSize).recolour({{kTemplateJuice, fruit.juice}})});
    }
    bakery.sheet(kFolder + "Fruits.plist", frames);
}

void orderCombos(Bakery& bakery) {
    const Svg drawings = Svg::load("templates/slice/combo.svg");
    std::vector<Frame> frames;
    for (const std::string count : {"2", "3", "4"}) {
        Svg combo = drawings.part("banner").setText("count", "×" + count);
        frames.push_back({"Combo" + count + ".png", combo.place(drawings.part("fruit-" + count))});
    }
    bakery.sheet(kFolder + "Combos.plist", frames);
}

}  // namespace

void orderSlice(Bakery& bakery) {
    orderFruits(bakery);
    orderCombos(bakery);
    for (const Trail& trail : kTrails) {
        bakery.picture(kFolder + trail.picture, Svg::load("templates/slice/trail.svg")
                                                    .setAttribute("tail", "stop-color", trail.tail)
                                                    .setAttribute("middle", "stop-color", trail.middle)
                                                    .setAttribute("head", "stop-color", trail.head));
    }
}

}  // namespace art
