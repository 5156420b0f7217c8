/*
 * Changes the names and genders of the children on the profile screen, where a change is paid for
 * with a crystal. A button on a child's card opens a panel, and OK, Back or the closing keyboard
 * can put the change into effect. The tests follow the crystals through each step, then restart to
 * see what was saved. The cards are tapped by position, because both children's buttons have the
 * same pictures.
 */
#include <gmock/gmock.h>

#include "harness/game.h"
#include "home/rooms/kitchen.h"

namespace mivu {
namespace {

using namespace harness;
using engine::Vec2;

constexpr Vec2 kRenameFirst{248, 626};
constexpr Vec2 kGenderFirst{526, 626};
constexpr Vec2 kRenameSecond{248, 249};
constexpr Vec2 kGenderSecond{526, 249};
constexpr Vec2 kAside{700, 60};
constexpr const char* kPanel = "ActionPanel.png";
constexpr const char* kOk = "NotEnoughMoneyOK.png";

TEST(Profile, ACrystalBuysANameOnceThatIsKeptWhenCorrectedJustBeforeOk) {
    Game game({.children = 2, .crystals = 2});
    game.open(Screen::Profile);
    game.tap(kRenameSecond);
    // The panel for the name is open, so this press is refused. With nothing typed yet, both
    // crystals are still there.
    game.tap(kGenderSecond);
    EXPECT_EQ(childData->crystals, 2) << "a refused press costs nothing, and nor does an empty panel";
    game.tap("NameField.png");
    game.type("Лё");
    game.tap(kAside);
    EXPECT_EQ(childData->crystals, 1) << "the keyboard closing on a name buys it";
    game.tap("NameField.png");
    // Typing adds to the name that was just bought, so "Лё" becomes "Лёва". It is the same panel,
    // and the correction is not charged again.
    game.type("ва");
    game.tap(kOk);
    EXPECT_TRUE(game.showsText("Лёва") && game.showsText("Mia"));
    EXPECT_EQ(childData->crystals, 1);

    game.tap(kGenderFirst);
    // OK on the gender panel takes the last crystal, so the rename that follows cannot open its
    // panel.
    game.tap(kOk);
    game.tap(kRenameFirst);
    EXPECT_FALSE(game.shows(kPanel)) << "no crystal is left";

    game.killAndRestart();
    EXPECT_EQ(childData->name, "Mia");
    EXPECT_EQ(childData->secondName, "Лёва");
    EXPECT_EQ(childData->crystals, 0);
}

TEST(Profile, ABlankNameIsRefusedAndCostsNothing) {
    Game game({.crystals = 1});
    game.open(Screen::Profile);
    game.tap(kRenameFirst);
    // One panel serves both attempts, since a refused OK leaves it open. Spaces alone count as
    // blank.
    for (const char* blank : {"", "   "}) {
        game.tap("NameField.png");
        game.type(blank);
        game.tap(kOk);
        EXPECT_TRUE(game.shows(kPanel) && game.showsText("Mia")) << '"' << blank << '"';
        EXPECT_EQ(childData->crystals, 1);
    }
    game.restart();
    EXPECT_EQ(childData->name, "Mia");
    EXPECT_EQ(childData->crystals, 1);
}

TEST(Profile, TheMarksFollowTheGenderAndBackSavesAnOpenPanel) {
    Game game({.children = 2});
    // A value outside the enum, as a damaged save could hold. The first child must then add no
    // mark to the two that belong to the second.
    childData->gender = Gender{77};
    const Outfit outfit = childData->secondAppearance;
    game.open(Screen::Profile, Room::Kitchen);
    EXPECT_TRUE(game.shows("Kitchen_Wall/1.png"));
    game.tap(kGenderSecond);
    EXPECT_EQ(game.findAll("MaleGenderField.png").size(), 2U) << "none for a gender that does not exist";
    game.tap("InterGender.png");
    EXPECT_EQ(game.findAll("InterGenderField.png").size(), 2U);

    // Pressed without OK while the panel is open: the new gender must be saved all the same, and
    // the outfit stay as it was.
    game.tap("Back_Button.png");
    EXPECT_TRUE(game.screen<Kitchen>());
    game.killAndRestart();
    EXPECT_EQ(childData->secondGender, Gender::Inter);
    EXPECT_EQ(childData->secondAppearance.values, outfit.values);
    EXPECT_EQ(childData->crystals, 1);
}

TEST(Profile, BelowAnOnlyChildsCardThereIsJustTheRoom) {
    Game game;
    game.open(Screen::Profile);
    EXPECT_EQ(game.findAll("ChangeName.png").size(), 1U);
    // Samples two points where the child's legs would show. If the colours stay the same once body
    // and panel are hidden, neither was visible there.
    const auto coloursOverTheLegs = [&] {
        return std::vector{game.colourAt({205, 450}), game.colourAt({260, 540})};
    };
    const auto shown = coloursOverTheLegs();
    game.get("Hello_Body1.png")->visible = false;
    game.get("InfoFrontPanel.png")->visible = false;
    game.step();
    EXPECT_EQ(coloursOverTheLegs(), shown);
}

}  // namespace
}  // namespace mivu
