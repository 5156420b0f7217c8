/*
 * Runs the colour shop: a grid of garment buttons, arrows that turn the pages in a ring, and a
 * switch between the two children. `init` builds the fixed controls, while `cSwitch` and
 * `drawPage` replace what depends on the child and the page. A chosen garment opens a ColorPanel
 * over the disabled controls, and closing it enables them and redraws the page, as the stored
 * colour may have changed.
 */
#include "colourshop/coloring.h"

#include "colourshop/color_panel.h"
#include "colourshop/garment_picture.h"
#include "home/common/back_button.h"
#include "state/child_data.h"
#include "state/screens.h"
#include "state/sound.h"

namespace mivu {
namespace {

using namespace engine;

constexpr Vec2 kSlotPlaces[kItemsPerPage] = {{183, 727}, {384, 727}, {585, 727},
                                             {183, 412}, {384, 412}, {585, 412}};
constexpr float kPagerY = 227;
constexpr Vec2 kLeftArrowPlace{199, kPagerY};
constexpr Vec2 kRightArrowPlace{569, kPagerY};
constexpr float kSwitchY = 138;

constexpr int kMoneyBarZ = 10;
constexpr int kControlZ = 100;
constexpr int kPanelZ = 1000;

constexpr PerChild<const char*> kSwitchPictures{
    {"UI/Coloring/firstchildunlocked.png", "UI/Coloring/secondchildunlocked.png"}};

// Resets the shop's shared state, so that the next visit starts on page 1. The way to the wardrobe
// does not pass through here and therefore keeps its page.
void leaveShop() {
    childData->inColoring = false;
    childData->coloringPage = 1;
    childData->wardrobeFromColoring = false;
    if (roomOf(childData->returnScene)) childData->SaveAllData();
    returnToRoom();
}

}  // namespace

Ref<Scene> Coloring::createScene() {
    return makeScene<Coloring>();
}

void Coloring::init() {
    preloadEffect(kClickSound);
    addChild(userInterface.moneyBar, kMoneyBarZ);
    userInterface.ShowMoney();
    addChildAt(Sprite::create("UI/Coloring/bg.png"), visibleArea().centre());

    leftArrow = clickButton("UI/Coloring/larrow.png", [this] { turnPage(-1); });
    rightArrow = clickButton("UI/Coloring/rarrow.png", [this] { turnPage(1); });
    addChildAt(leftArrow, kLeftArrowPlace, kControlZ);
    addChildAt(rightArrow, kRightArrowPlace, kControlZ);

    const int page = childData->coloringPage;
    // A stored page outside the range is ignored, and the shop opens on page 1.
    if (page >= 1 && page <= kColoringPageCount) currentPage = page;
    cSwitch();

    shopBackButton = addChild(makeBackButton(BackSpot::Bottom), kControlZ);
    ClickThenAct(*shopBackButton, leaveShop);
    scheduleUpdate();
}

void Coloring::update(float /*seconds*/) {
    childData->UpdateStats();
    userInterface.ShowMoney();
}

void Coloring::drawPage() {
    for (Ref<Button>& button : itemButtons) discard(button);
    // Runs after the old buttons are discarded, so that frames which only they used can go too.
    frameCache().removeUnusedFrames();

    const GarmentColors& choices = childData->child(currentChild).clothesColor;
    // Shop items count from 1 across the pages. With six to a page, slot 2 of page 3 shows item (3
    // - 1) * 6 + 2 + 1 = 15.
    for (int slot = 0; slot < kItemsPerPage; ++slot) {
        // The last page has a slot to spare, whose button only clicks.
        const std::optional<Garment> garment =
            findGarmentByShopItem((currentPage - 1) * kItemsPerPage + slot + 1);
        const Ref<Button> button = clickButton("UI/Coloring/clothicon.png", [this, garment] {
            if (garment) changeColor(*garment);
        });
        if (garment) {
            button->addChildAt(makeThumbnail(*garment, shownVariant(*garment, choices[*garment])),
                               button->size.centre());
        }
        itemButtons[slot] = addChildAt(button, kSlotPlaces[slot], kControlZ);
    }

    discard(pagePicture);
    pagePicture = Sprite::create("UI/Coloring/" + std::to_string(currentPage) + ".png");
    addChildAt(pagePicture, {visibleArea().centre().x, kPagerY});
}

void Coloring::turnPage(int step) {
    // Wraps at both ends. With 5 pages, a step back from page 1 gives (0 - 1 + 5) % 5 + 1 = 5.
    // Adding the page count first matters because `%` would keep the minus sign of a negative
    // number.
    currentPage = (currentPage - 1 + step + kColoringPageCount) % kColoringPageCount + 1;
    drawPage();
}

void Coloring::cSwitch() {
    drawPage();
    discard(childSwitch);
    if (childData->secondChildCreated) {
        childSwitch = clickButton(kSwitchPictures[currentChild], [this] {
            currentChild = currentChild == Child::First ? Child::Second : Child::First;
            cSwitch();
        });
    } else {
        // A button without an action still fills `childSwitch`, which `enableControls` uses
        // without a null check.
        childSwitch = Button::create("UI/Coloring/firstchildlocked.png");
    }
    addChildAt(childSwitch, {visibleArea().centre().x, kSwitchY}, kControlZ);
}

void Coloring::changeColor(Garment garment) {
    // The panel covers only part of the screen's logic: the page beneath still has live buttons,
    // which could open a second panel or change the child while this one is open.
    enableControls(false);
    const auto onClosed = [this] {
        enableControls(true);
        drawPage();
    };
    addChild(std::make_shared<ColorPanel>(garment, currentChild, onClosed), kPanelZ);
}

void Coloring::enableControls(bool enabled) {
    // Relies on `drawPage` having filled every slot, also those without a garment.
    for (const Ref<Button>& button : itemButtons) button->enabled = enabled;
    leftArrow->enabled = rightArrow->enabled = childSwitch->enabled = shopBackButton->enabled = enabled;
}

}  // namespace mivu
