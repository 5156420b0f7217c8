/*
 * Composes the pictures of the prize wheel from SVG templates and hands each to the bakery under
 * the name that wheelPicture gives it. orderWheel is the way in: it draws the Ok button once, then
 * orders the wheel and its prizes, the buttons and the refusal board, the last two sharing that
 * button. One index picks a prize, its colour and its sector.
 */
#include "catalogue/wheel_prizes.h"
#include "recipes/button.h"
#include "recipes/foods.h"
#include "recipes/palette.h"
#include "recipes/panel.h"
#include "recipes/recipes.h"

namespace art {
namespace {

using mivu::kWheelPrizes;
using mivu::wheelPicture;

// One for each prize: the colour of its sector, and of the disc on which it is handed over.
constexpr const char* kPrizeColours[] = {"#7fd0f7", "#ffb36b", "#a6df72", "#8f7fe0", "#fff3d6", "#ff8fb1",
                                         "#6fdcc4", "#f2645a", "#4db5e8", "#ffe27a", "#c9b8ff", "#5fb84f"};
// Prizes and colours are paired by index, so a prize added without a colour stops the build here
// instead of reading past the table.
static_assert(std::size(kPrizeColours) == std::size(kWheelPrizes));

Svg treasure(const std::string& id) {
    return Svg::load("templates/wheel/treasures.svg").part(id);
}

// The template supplies a peach area, which takes the prize's colour, an "amount" text and a
// "prize" slot. A prize that findFood knows is drawn as that food and loses the amount; any other
// is a treasure, found by its name, with its amount written in.
Svg withPrize(const std::string& templatePath, size_t index) {
    const mivu::WheelPrize& prize = kWheelPrizes[index];
    Svg drawing = Svg::load(templatePath).recolour({{palette::kPeach, kPrizeColours[index]}});
    if (const mivu::Food* food = mivu::findFood(prize.food))
        return drawing.remove("amount").place(foodDrawing(*food), "", "prize");
    return drawing.setText("amount", std::to_string(prize.treasure.amount))
        .place(treasure(prize.name), "", "prize");
}

void orderPrizes(Bakery& bakery) {
    Svg wheel = Svg::load("templates/wheel/wheel.svg");
    for (size_t i = 0; i < std::size(kWheelPrizes); ++i) {
        // The wheel stops on whole degrees, so borders half a degree off are never under the pointer.
        const double middle = (static_cast<double>(i) + 0.5) * mivu::kSectorAngle + 0.5;
        // A positive SVG angle turns clockwise, so the minus sets the sectors out
        // counter-clockwise in table order.
        wheel.place(withPrize("templates/wheel/sector.svg", i), "rotate(" + number(-middle) + ")", "sectors");
        bakery.picture(wheelPicture(kWheelPrizes[i].name), withPrize("templates/wheel/prize.svg", i));
    }
    bakery.picture(wheelPicture("Wheel"), wheel);
}

void orderButtons(Bakery& bakery, const Svg& ok) {
    const Svg faces = Svg::load("templates/wheel/spin_buttons.svg")
                          .setText("price", std::to_string(mivu::kSpinPrice.amount))
                          .setText("video-crystals", "+" + std::to_string(mivu::kVideoCrystals));
    for (const auto& [name, colour] : {std::pair{"WatchForSpin", palette::kLilac},
                                       {"FreeSpin", palette::kGrass},
                                       {"SpinButton", palette::kSky}})
        bakery.picture(wheelPicture(name), buttonFace(320, 110, colour).place(faces.part(name)));
    bakery.picture(wheelPicture("Ok"), ok);
}

void orderRefusal(Bakery& bakery, const Svg& ok) {
    // The button is 180 wide on a board of 510, so 165 to its left leaves 165 to its right.
    bakery.picture(wheelPicture("Cannot"), Svg::load("templates/wheel/refusal.svg")
                                               .place(panel(510, 402), "", "board")
                                               .place(ok, translate(165, 320)));

    const auto reason = [&](const std::string& name, const Svg& icon, const char* english,
                            const char* russian) {
        Svg line = Svg::load("templates/wheel/reason.svg").place(icon, "", "icon");
        bakery.picture(wheelPicture(name), line.setText("words", english));
        // The Russian picture adds RU to the same name, as in FullPlates and FullPlatesRU.
        bakery.picture(wheelPicture(name + "RU"), line.setText("words", russian));
    };
    reason("NotEnoughCrystals", sharedIcon("crystal"), "Not enough crystals", "Мало кристаллов");
    reason("FullPlates", treasure("full-plate"), "All the plates are full", "Все тарелки заняты");
}

}  // namespace

void orderWheel(Bakery& bakery) {
    const Svg ok = iconButton(180, 80, palette::kYesGreen, sharedIcon("tick"));
    orderPrizes(bakery);
    orderButtons(bakery, ok);
    orderRefusal(bakery, ok);
}

}  // namespace art
