/*
 * Builds the screen on which a child is put together and ends it in one of two ways. init()
 * chooses a starting gender, draws the first preview and then lays out the panels and controls.
 * done() dresses the child and only then calls finish(), which differs by subclass: the first
 * child goes on to a loading scene, while the second is saved and goes to the garden.
 */
#include "home/creation/child_creation.h"

#include "home/common/identity_controls.h"
#include "home/creation/first_looks.h"
#include "state/child_data.h"
#include "state/full_save_screens.h"
#include "state/screens.h"
#include "state/sound.h"

namespace mivu {
namespace {

using namespace engine;

// The preview lies between the two panels, so the front one can cover parts of the body while the
// controls stay on top.
enum Z { kBackPanelZ = 1, kPreviewZ, kFrontPanelZ, kControlZ };

constexpr Vec2 kPreviewAt{253, 534};
constexpr float kColumnX = 538;  // the middle of the controls
constexpr float kGenderPitch = 90;
constexpr float kArrowReach = 97;

struct LookRow {
    AppearanceSlot slot;
    float y;
    // The row's own button steps forward either way, so a row without arrows still reaches each of
    // its codes by going round.
    bool hasArrows = true;
};

constexpr LookRow kLookRows[] = {
    {AppearanceSlot::SkinColor, 940, false},
    {AppearanceSlot::Eyes, 618},
    {AppearanceSlot::Hair, 494},
    {AppearanceSlot::HairColor, 370},
};

}  // namespace

void CreationScreen::init() {
    preloadEffect(kClickSound);
    // Comes before the first preview, because it sets the hair and underwear that the preview
    // draws.
    chooseGender(Gender::Male);

    addChildAt(Sprite::create("UI/ChildCreationScene/Background.png"), visibleArea().centre());
    addChildAt(Sprite::create("UI/ChildCreationScene/BackPanel.png"), kPreviewAt, kBackPanelZ);
    showPreview();
    addChildAt(Sprite::create("UI/ChildCreationScene/FrontPanel.png"), {384, 568}, kFrontPanelZ);

    addChildAt(makeNameField(child, "Name", 50), {274, 940}, kControlZ);
    addChildAt(makeGenderMark(child), {kColumnX, 828}, kControlZ);
    // The row starts one pitch left of the middle: 538 - 90 = 448, then 538 and 628, which centres
    // three choices.
    float x = kColumnX - kGenderPitch;
    for (Gender gender : kGenderChoices) {
        addButton(genderButtonPicture(gender), {x, 728}, [this, gender] { chooseGender(gender); });
        x += kGenderPitch;
    }
    addLookButtons();
    addButton("UI/ChildCreationScene/DoneButton.png", {kColumnX, 219}, [this] { done(); });

    // Blinking has a slower or faster beat of its own, apart from the frames. It only sets the
    // eyes' code, and the next update() draws it.
    schedule(&CreationScreen::Blink, BlinkTimer::kTickSeconds);
    scheduleUpdate();
}

void CreationScreen::addButton(std::string_view picture, Vec2 at, std::function<void()> act) {
    addChildAt(clickButton(picture, std::move(act)), at, kControlZ);
}

void CreationScreen::addLookButtons() {
    for (const LookRow& row : kLookRows) {
        const auto cycle = [&](Step step) {
            // `slot` and `step` are copied because the button is pressed long after this loop has
            // ended. The outfit is looked up afresh at each press.
            return
                [this, slot = row.slot, step] { cycleLook(childData->child(child).appearance, slot, step); };
        };
        addButton(std::string("UI/Wardrobe/") + slotInfo(row.slot).name + "_Button.png", {kColumnX, row.y},
                  cycle(Step::Forward));
        if (!row.hasArrows) continue;
        addButton("UI/ShopUI/Left_Button.png", {kColumnX - kArrowReach, row.y}, cycle(Step::Back));
        addButton("UI/ShopUI/Right_Button.png", {kColumnX + kArrowReach, row.y}, cycle(Step::Forward));
    }
}

void CreationScreen::chooseGender(Gender gender) {
    // The view is const, but its members refer to the game state, so assigning to them changes the
    // child itself.
    const ChildView view = childData->child(child);
    view.gender = gender;
    // Inter keeps the looks in place. After Female and then Inter, the hair and underwear stay as
    // they were and `genderBeforeInter` is still Female, so done() puts on the dress. Choosing
    // Male or Female again resets the hair, even if another had been picked.
    if (gender == Gender::Inter) return;
    genderBeforeInter = gender;
    putGenderDefaults(view.appearance, gender);
}

void CreationScreen::update(float /*seconds*/) {
    showPreview();
}

void CreationScreen::showPreview() {
    if (const auto body = addChildAt(appearance.rebuildDroppingUnusedSheets(child), kPreviewAt, kPreviewZ))
        body->scale = 1;
}

void CreationScreen::Blink() {
    childData->child(child).eyesExpression = blinkTimer.tick();
}

void CreationScreen::done() {
    // Uses the remembered choice, which is never Inter, because the clothes exist only for Male
    // and Female. It runs before finish() so that the clothes are on when the child is saved.
    putFirstClothes(childData->child(child).appearance, genderBeforeInter);
    finish();
}

void ChildCreation::finish() {
    childData->CreateChild();
    replaceScene(ChildCreationLoadingScene::createScene());
}

void SecondChildCreation::init() {
    // The first of each that is on offer.
    childData->secondAppearance[AppearanceSlot::HairColor] = 1;
    // cycleLook() leaves a code that is not on offer alone, so with eyes at 0 the buttons of that
    // row would do nothing. Both codes are set before the base init() draws the preview.
    childData->secondAppearance[AppearanceSlot::Eyes] = 1;
    CreationScreen::init();
    addChildAt(Sprite::create("UI/ChildCreationScene/SecondChildMark.png"), {384, 1030}, kControlZ);
}

void SecondChildCreation::finish() {
    // Set before the save, so that the save can include it.
    childData->secondChildCreated = true;
    childData->SaveAllData();
    childData->greetingPending = true;
    openScreen(Screen::Garden);
}

}  // namespace mivu
