/*
 * Draws the controls of the home screens: plain icon buttons, room buttons, counters, the wheel's
 * buttons and pop-ups. Icon buttons come from a table, and the rest start from templates or
 * panels. Several pairs of pictures are made from one drawing that is changed between the two
 * orders, so the sequence inside those functions matters.
 */
#include "recipes/button.h"
#include "recipes/palette.h"
#include "recipes/panel.h"
#include "recipes/recipes.h"

namespace art {
namespace {

// One row is a whole button: the asset it is saved as, its size, the colour of its face and the id
// of its icon.
struct IconButton {
    const char* asset;
    double width;
    double height;
    const char* colour;
    const char* icon;
};

// The last column must name a group in parts/home_icons.svg, where the icons are looked up.
constexpr IconButton kIconButtons[] = {
    {"UI/Main/Wardrobe_Button.png", 96, 96, palette::kPink, "shirt"},
    {"UI/Main/Coloring_Button.png", 96, 96, palette::kLilac, "palette"},
    {"UI/Main/Interior_Button.png", 96, 96, palette::kPeach, "armchair"},
    {"UI/Main/Quests_Button.png", 96, 96, palette::kSky, "checklist"},
    {"UI/Main/GameScene_Button.png", 112, 112, "#4fb6e8", "gamepad"},
    {"UI/Main/FoodShopScene_Button.png", 112, 112, "#8ad35f", "basket"},
    {"UI/Main/Wash_Button.png", 112, 112, "#4fb6e8", "shower"},
    {"UI/Main/Light_Button.png", 112, 112, "#7f7be0", "bulb"},
    {"UI/Main/Back_Button.png", 96, 64, palette::kRed, "go-back"},
    {"UI/ShopUI/Left_Button.png", 80, 64, palette::kArrowGold, "previous"},
    {"UI/ShopUI/Right_Button.png", 80, 64, palette::kArrowGold, "next"},
};

// A room's button shows the need that is met there, and the room's name forms the file names of
// both its pictures.
struct RoomButton {
    std::string room;
    const char* need;
};

const RoomButton kRoomButtons[] = {
    {"Garden", "mood"}, {"Kitchen", "hunger"}, {"Bathroom", "hygiene"}, {"Bedroom", "energy"}};

void orderRoomButtons(Bakery& bakery) {
    for (const RoomButton& row : kRoomButtons) {
        Svg button = Svg::load("templates/room_button.svg").place(sharedIcon(row.need), "", "icon");
        bakery.picture("UI/Main/" + row.room + "_Button.png", button);
        // The plain picture is already ordered, so the same drawing can now become the selected
        // one: cream turns yellow, and the icon's group gets a new place and scale.
        button.recolour({{palette::kCream, "#ffd23f"}})
            .setAttribute("icon", "transform", translate(48, 40, 0.64));
        bakery.picture("UI/Main/" + row.room + "_ButtonSelected.png", button);
    }
}

void orderCounters(Bakery& bakery) {
    Svg circle = Svg::load("templates/level_circle.svg");
    bakery.picture("UI/Main/LevelBarCircle.png", circle);
    // Removing parts changes the circle itself, so the full picture has to be ordered first.
    bakery.picture("UI/Main/LevelBarCircleOn.png", circle.remove("face").remove("shine"));

    Svg money = Svg::load("templates/money_bar.svg");
    bakery.picture("UI/Main/MoneyBarOn.png", money);
    // The two bars differ in their glints alone, and the one that has them is ordered before they
    // are removed.
    bakery.picture("UI/Main/MoneyBar.png", money.remove("glints"));
}

void orderWheelButtons(Bakery& bakery) {
    const Svg wheel = Svg::load("templates/wheel_button.svg");
    // Narrower than its picture, to keep a gap from the money bar.
    const auto wheelFace = [&](const char* colour) {
        // The canvas is widened again from x = 0, so the 8 spare units all lie on the right. A
        // wheel 100 wide gets a face of 92, and the picture keeps the template's size.
        return buttonFace(wheel.width() - 8, wheel.height(), colour)
            .setCanvas(0, 0, wheel.width(), wheel.height());
    };
    bakery.picture("UI/Main/VideoAD.png", wheelFace("#a98bf0").place(wheel.part("ready")));
    bakery.picture("UI/Main/NoVideoAD.png", wheelFace("#d9cff5").place(wheel.part("waiting")));
}

void orderPopups(Bakery& bakery) {
    // The panel goes into the template's board group, which lets the template decide what lies
    // above and below it.
    bakery.picture("UI/Main/LvlUpBackground.png",
                   Svg::load("templates/level_up.svg").place(panel(474, 390), "", "board"));
    // Without stitches, which would cross the longest messages.
    bakery.picture("UI/ShopUI/NotEnoughMoneyBack.png", panel(418, 250).remove("stitches"));
    // The tick is centred across the button at 80 of 160, and sits at 30 of 64, slightly above the
    // middle.
    bakery.picture(
        "UI/ShopUI/NotEnoughMoneyOK.png",
        buttonFace(160, 64, palette::kYesGreen).place(sharedIcon("tick"), translate(80, 30, 0.56)));
}

}  // namespace

// The in-room bar, the rooms' own buttons, and the arrows and pop-ups that other screens borrow.
void orderHomeControls(Bakery& bakery) {
    // Loaded once here, since every row of the table takes its icon from this file.
    const Svg icons = Svg::load("parts/home_icons.svg");
    for (const IconButton& row : kIconButtons)
        bakery.picture(row.asset, iconButton(row.width, row.height, row.colour, icons.part(row.icon)));
    orderRoomButtons(bakery);
    orderCounters(bakery);
    orderWheelButtons(bakery);
    orderPopups(bakery);
}

}  // namespace art
