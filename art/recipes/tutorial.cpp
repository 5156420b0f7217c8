/*
 * Orders the tutorial's pages and its two buttons in an English and a Russian edition. It first
 * gathers props by id: pictures already in the bakery, children in set poses, and four rooms with
 * mostly starting furnishings. Each lesson template then takes the props whose ids it has groups
 * for, loses the words of the other language and is placed on a copy of the blank page. As props
 * are read from the bakery at once, the recipes that order them must have run.
 */
#include <map>

#include "recipes/button.h"
#include "recipes/child/figure.h"
#include "recipes/palette.h"
#include "recipes/panel.h"
#include "recipes/recipes.h"
#include "recipes/room.h"

namespace art {
namespace {

using namespace mivu;

constexpr int kPageCount = 4;

struct Edition {
    const char* ending;
    const char* otherWords;  // the group of a lesson that it leaves out
    const char* next;
    const char* done;
};

// The ending closes the file name, so page 1 is Tutorial1.png and Tutorial1RU.png. The group to
// leave out is that of the other edition's language.
constexpr Edition kEditions[] = {{".png", "russian", "Next", "Done"},
                                 {"RU.png", "english", "Далее", "Готово"}};

// The game's own pictures, by the ids under which a lesson asks for them.
constexpr std::pair<const char*, const char*> kBorrowedPictures[] = {
    {"tab-back", "UI/Main/MainBackground_Button.png"},    {"need-bar", "UI/Main/StatusBar.png"},
    {"garden-tab", "UI/Main/Garden_Button.png"},          {"kitchen-tab", "UI/Main/Kitchen_Button.png"},
    {"bathroom-tab", "UI/Main/Bathroom_Button.png"},      {"bedroom-tab", "UI/Main/Bedroom_Button.png"},
    {"shop-button", "UI/Main/FoodShopScene_Button.png"},  {"wash-button", "UI/Main/Wash_Button.png"},
    {"light-button", "UI/Main/Light_Button.png"},         {"game-button", "UI/Main/GameScene_Button.png"},
    {"quests-button", "UI/Main/Quests_Button.png"},       {"wheel-button", "UI/Main/VideoAD.png"},
    {"wardrobe-button", "UI/Main/Wardrobe_Button.png"},   {"colour-button", "UI/Main/Coloring_Button.png"},
    {"interior-button", "UI/Main/Interior_Button.png"},   {"plate", "Environment/Kitchen/Kitchen_Plate.png"},
    {"soap", "Environment/Bathroom/Bathroom_Soap/1.png"}, {"foam", "Environment/Bathroom/Bubbles1.png"},
};

using Props = std::map<std::string, Svg>;

void addChildren(Props& props) {
    using enum Garment;
    using enum FaceExpression;
    const Figure girl{.skin = 3, .hairColour = 4, .style = 9, .eyeColour = 2, .clothes = {Dress}};
    const Figure boy{.clothes = {Shorts, TShirt}};
    // The child is taken by value, so the pose and the face set here leave girl and boy as they
    // were for the next call.
    const auto add = [&](const char* id, Figure child, ChildPose pose, EyeState eyes, FaceExpression mouth) {
        child.pose = pose;
        child.eyes = eyes;
        child.face = mouth;
        // A map's emplace keeps the first prop under an id, so ids must differ from those of the
        // borrowed pictures and the rooms, or the later prop is silently dropped.
        props.emplace(id, drawFigure(child));
    };
    add("waving-girl", girl, ChildPose::Hello, EyeState::Base, WideSmile);
    add("waving-boy", boy, ChildPose::Hello, EyeState::Happy, WideSmile);
    add("giggling-girl", girl, ChildPose::Nya, EyeState::Happy, LightSmile);
    add("eating-boy", boy, ChildPose::Base, EyeState::Exited, WideSmile);
    add("washing-boy", {}, ChildPose::Shy, EyeState::Embarrassed, ShyFace);

    // A copy, so that the skin, hair and eyes stay the same while the hat and clothes change.
    Figure smartGirl = girl;
    smartGirl.hat = NekoEars;
    smartGirl.clothes = {ModernShoes2, ModernShorts2, ModernShirt2};
    add("dressed-up-girl", smartGirl, ChildPose::Base, EyeState::Base, WideSmile);
    add("dressed-up-boy", {.hat = DeerEars, .clothes = {PajamaPants1, PajamaShoes1, PajamaShirt1}},
        ChildPose::Hello, EyeState::Happy, WideSmile);
}

Props gatherProps(const Bakery& bakery) {
    Props props;
    for (const auto& [id, asset] : kBorrowedPictures) props.emplace(id, bakery.drawingOf(asset));
    addChildren(props);

    Household home{.interior = {}, .bed = BedState::OneAsleep};
    // Slots are filled whatever their room, so one household serves the four drawings below.
    for (InteriorSlot slot : kInteriorSlots) home.interior[slot] = startingVariant(slot);
    // The children stand where these would.
    home.interior[InteriorSlot::GardenObject] = home.interior[InteriorSlot::GardenToy] = 0;
    props.emplace("garden", drawRoom(bakery, Room::Garden, home));
    props.emplace("kitchen", drawRoom(bakery, Room::Kitchen, home));
    props.emplace("bathroom", drawRoom(bakery, Room::Bathroom, home));
    props.emplace("bedroom", drawRoom(bakery, Room::Bedroom, home));
    return props;
}

// Each prop that the lesson has a group for is centred on that group's origin.
Svg drawLesson(const std::string& page, const Props& props) {
    Svg lesson = Svg::load("templates/tutorial/" + page + ".svg");
    for (const auto& [id, prop] : props) {
        // A prop 96 wide is moved 48 to the left. Props without a group are passed over, so one
        // set of props serves all four pages.
        if (lesson.has(id)) lesson.place(prop, translate(-prop.width() / 2, -prop.height() / 2), id);
    }
    return lesson;
}

Svg drawButton(const char* word, const char* icon, const char* colour) {
    return buttonFace(240, 90, colour)
        .place(Svg::load("templates/tutorial/button.svg")
                   .setText("word", word)
                   .place(sharedIcon(icon), "", "icon"));
}

}  // namespace

void orderTutorial(Bakery& bakery) {
    const Props props = gatherProps(bakery);
    // Kept const and copied for each page, so the red dot and lesson of one page do not show on
    // the next.
    const Svg blankPage =
        Svg::load("templates/tutorial/page.svg").place(panel(614, 870).remove("stitches"), "", "board");
    for (const Edition& edition : kEditions) {
        const auto asset = [&](const std::string& name) { return "UI/Tutorial/" + name + edition.ending; };
        bakery.picture(asset("Next"), drawButton(edition.next, "arrow-right", "#4fb6e8"));
        bakery.picture(asset("Done"), drawButton(edition.done, "tick", palette::kYesGreen));
        // Counts from 1, as the number names the lesson file, the page's dot and the asset.
        // Raising kPageCount needs a lesson template and a dot for each added page.
        for (int count = 1; count <= kPageCount; ++count) {
            const std::string page = std::to_string(count);
            bakery.picture(asset("Tutorial" + page),
                           Svg(blankPage)
                               .setAttribute("dot" + page, "fill", palette::kRed)
                               .place(drawLesson(page, props).remove(edition.otherWords), "", "lesson"));
        }
    }
}

}  // namespace art
