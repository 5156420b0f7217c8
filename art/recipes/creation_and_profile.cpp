/*
 * Draws the pictures for creating a child and for the child's profile. One table of looks ties
 * each gender's name to a colour and a sample child, and the gender buttons, their marks and the
 * profile's change button draw on it, so that a gender looks the same on both screens. The larger
 * pictures are templates with a panel placed in their board group.
 */
#include "catalogue/price.h"
#include "recipes/button.h"
#include "recipes/child/figure.h"
#include "recipes/palette.h"
#include "recipes/panel.h"
#include "recipes/recipes.h"

namespace art {
namespace {

constexpr Point kScreenCentre{384, 568};
// Stands for the tails in the gender mark's template and is swapped there for a darker shade of
// the gender's colour.
constexpr const char* kTemplateTails = "#c58956";

// The name does three jobs: it begins the picture's file name, picks the sign from the menu icons,
// and names the group that takes the head on the profile's change button.
struct GenderLook {
    std::string name;
    const char* colour;
    Figure child;
};

// The three sample children share skin and hair colour and differ in hair style, so the style is
// what tells them apart.
const GenderLook kBoy{"Male", palette::kSky, {.skin = 1, .hairColour = 2, .style = 1}};
const GenderLook kGirl{"Female", palette::kPink, {.skin = 1, .hairColour = 2, .style = 8}};
const GenderLook kInter{"Inter", palette::kSun, {.skin = 1, .hairColour = 2, .style = 3}};

void orderGender(Bakery& bakery, const GenderLook& look) {
    const std::string stem = "UI/ChildCreationScene/" + look.name;
    const Svg head = drawHead(look.child);
    const Svg sign = Svg::load("parts/menu_icons.svg").part(look.name);
    bakery.picture(stem + "Gender.png", buttonFace(84, 84, look.colour)
                                            .place(head, translate(4, 10, 0.27))
                                            .place(sign, translate(64, 60, 0.34)));

    Svg mark = Svg::load("templates/gender_mark.svg");
    // Recolouring comes before the head and the sign are placed, so that any peach in those keeps
    // its colour.
    mark.recolour(
        {{palette::kPeach, look.colour}, {kTemplateTails, mix(look.colour, palette::kOutline, 0.25)}});
    bakery.picture(stem + "GenderField.png", mark.place(head, "", "head").place(sign, "", "sign"));
}

void orderCreation(Bakery& bakery) {
    for (const GenderLook& look : {kBoy, kGirl, kInter}) orderGender(bakery, look);
    bakery.picture(
        "UI/ChildCreationScene/FrontPanel.png",
        Svg::load("templates/creation_panel.svg").place(panel(630, 900).remove("stitches"), "", "board"),
        kScreenCentre);
    // The first head uses the figure's default values; the second differs in skin, hair colour and
    // style, so that the two read as different children.
    bakery.picture("UI/ChildCreationScene/SecondChildMark.png",
                   Svg::load("templates/second_child_mark.svg")
                       .place(drawHead({}), "", "first")
                       .place(drawHead({.skin = 3, .hairColour = 4, .style = 9}), "", "second"));
}

void orderProfile(Bakery& bakery) {
    bakery.picture(
        "UI/ChildInfo/InfoFrontPanel.png",
        Svg::load("templates/profile/card.svg").place(panel(606, 356).remove("stitches"), "", "board"),
        kScreenCentre);
    // In another colour than the cards that it lies over.
    bakery.picture("UI/ChildInfo/ActionPanel.png",
                   Svg::load("templates/profile/action_panel.svg")
                       .place(panel(414, 330, "#dcd2fb").remove("stitches"), "", "board"));

    // The code below fills in the amount but no currency icon, so the price has to stay in
    // crystals to match the template.
    static_assert(mivu::kProfileChangePrice.currency == mivu::Currency::Crystals);
    Svg faces = Svg::load("templates/profile/change_buttons.svg");
    faces.setText("amount", std::to_string(mivu::kProfileChangePrice.amount));
    // Heads and amount go in before the parts are taken out, because a part taken earlier would
    // lack them.
    for (const GenderLook& look : {kBoy, kGirl}) faces.place(drawHead(look.child), "", look.name);
    for (const auto& [what, colour] : {std::pair{"Name", palette::kGrass}, {"Gender", palette::kLilac}}) {
        bakery.picture(std::string("UI/ChildInfo/Change") + what + ".png",
                       buttonFace(260, 72, colour).place(faces.part(what)).place(faces.part("price")));
    }
}

}  // namespace

void orderCreationAndProfile(Bakery& bakery) {
    orderCreation(bakery);
    orderProfile(bakery);
}

}  // namespace art
