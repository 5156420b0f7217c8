/*
 * Lets the player try clothes on one child. Tabs and arrows step the outfit in childData directly,
 * owned or not, and then call IsOwnedCheck; update puts a rebuilt figure on the screen.
 * childData->dressedChild names the child at work, and dressed() needs it to be other than None.
 * Both paths that save put unowned clothes back first.
 */
#include "wardrobe/wardrobe.h"

#include "state/reverts.h"
#include "state/screens.h"
#include "state/sound.h"
#include "state/text.h"
#include "wardrobe/dressing.h"

namespace mivu {

using namespace engine;

struct Wardrobe::Tab {
    AppearanceSlot category;
    Vec2 anchor;
    Vec2 place;            // in fractions of the visible area
    Vec2 shift{};          // from there, in its own sizes
    bool putsBack = true;  // a press ends the try-ons of the other categories
};

namespace {

constexpr int kChildZ = 2;
constexpr int kControlsZ = 3;
constexpr int kMoneyBarZ = 10;
constexpr int kChildChoiceZ = 1000;

struct ChildChoice {
    const char* picture;
    float height;  // in fractions of the visible area
};

// The two heights are about 0.71 and 0.29, equally far from the middle.
constexpr PerChild<ChildChoice> kChildChoices{{{
    {"UI/Wardrobe/FirstChild.png", 1 - 1 / 3.5F},
    {"UI/Wardrobe/SecondChild.png", 1 / 3.5F},
}}};

constexpr float kNameSize = 70;
constexpr float kNameWidth = 380;

bool isDressing() {
    return childData->dressedChild != Child::None;
}

// Assignments through the returned view reach childData, which is why Blink can write to a
// temporary.
ChildView dressed() {
    return childData->child(childData->dressedChild);
}

void save() {
    childData->SaveCurrentAppearanceData();
    childData->SaveOwnageData();
    childData->SaveMoneyData();
}

Ref<Label> nameLabel(const ChildView& child) {
    auto label = Label::create(child.name, {kCooperFont, kNameSize, nameColour(child.gender)});
    label->anchor = {0.5, 0.7};
    label->shrinkToFit(kNameWidth);
    return label;
}

}  // namespace

void Wardrobe::init() {
    preloadEffect(kClickSound);
    addMoneyBar(kMoneyBarZ);
    showRoom();
    addBackButton([this] { OnWardrobeBackButton(); });
    if (childData->secondChildCreated)
        WhichWardrobe();
    else
        startDressing(Child::First);
}

// Both buttons hang from one node, so a tap removes them together before dressing starts.
void Wardrobe::WhichWardrobe() {
    const auto choice = addChild(Node::create(), kChildChoiceZ);
    for (Child child : childData->children()) {
        const auto [picture, height] = kChildChoices[child];
        const auto button = choice->addChildAt(Button::create(picture), visibleArea().at({0.5, height}));
        button->addChildAt(nameLabel(childData->child(child)), button->size.at({0.5, 0.5}));
        button->onTap = [this, child, &buttons = *choice] {
            buttons.removeFromParent();
            startDressing(child);
        };
    }
}

void Wardrobe::startDressing(Child child) {
    // Set before the timers start, since Blink and update work on this child.
    childData->dressedChild = child;
    addArrows(kControlsZ);
    addTabs();
    schedule(&Wardrobe::Blink, BlinkTimer::kTickSeconds);
    scheduleUpdate();
}

void Wardrobe::addTabs() {
    using enum AppearanceSlot;
    // clang-format off
    static constexpr Tab kTabs[] = {
        {HairColor,     {1, 0.7},   {0.25, 5 / 6.0}},
        {Hair,          {0.5, 0.7}, {0.5,  5 / 6.0}},
        {Eyes,          {0, 0.7},   {0.75, 5 / 6.0}},
        {HeadAccessory, {1, 0.5},   {0.25, 4 / 6.0}},
        {Outerwear,     {0, 0.5},   {0.75, 4 / 6.0}},
        {Pants,         {0, 0.5},   {0.75, 3 / 6.0}},
        {Accessory1,    {1, 0.5},   {0.25, 3 / 6.0}},
        {Accessory2,    {1, 0.5},   {0.25, 2 / 6.0}},
        {Shoes,         {0, 0.5},   {0.75, 2 / 6.0}},
        {Underwear2,    {1, 0},     {1, 0},          {-0.125, 0.125}, false},
        {Underwear1,    {1, 0},     {1, 0},          {-0.125, 1.25},  false},
        {SkinColor,     {0.5, 0},   {0.5,  1 / 6.0}, {},              false},
    };
    // clang-format on
    for (const Tab& tab : kTabs) {
        // kTabs is static, so the captured reference to a tab stays valid after this function
        // returns.
        const auto button = clickButton(tabPicture(tab.category), [this, &tab] { OnCategoryTab(tab); });
        button->anchor = tab.anchor;
        // The two underwear tabs share the lower right corner: one is raised by 0.125 of its
        // height, the other by 1.25, which leaves a gap of 0.125 between pictures of equal height.
        addChildAt(button, visibleArea().at(tab.place) + button->size.at(tab.shift), kControlsZ);
    }
}

void Wardrobe::update(float /*seconds*/) {
    childData->UpdateStats();
    userInterface.ShowMoney();
    if (!isDressing()) return;
    if (const auto sprite = childAppearance.rebuildDroppingUnusedSheets(childData->dressedChild)) {
        sprite->scale = 1;
        addChildAt(sprite, visibleArea().centre(), kChildZ);
    }
}

void Wardrobe::Blink() {
    if (isDressing() && childData->sleepState == SleepState::Awake)
        dressed().eyesExpression = blinkTimer.tick();
}

void Wardrobe::OnCategoryTab(const Tab& tab) {
    // Changed first, because the step, the put-back and the offer all refer to it. Even the first
    // tap on a tab already moves on to the next thing.
    currentCategory = tab.category;
    stepOutfit(dressed(), currentCategory, Step::Forward);
    if (tab.putsBack) setPreviousAppearanceByMode();
    IsOwnedCheck();
}

void Wardrobe::onArrow(Step step) {
    stepOutfit(dressed(), currentCategory, step);
    // Unlike a tab press, an arrow puts the others back whatever the category, underwear and skin
    // colour included.
    setPreviousAppearanceByMode();
    IsOwnedCheck();
}

void Wardrobe::OnWardrobeBackButton() {
    // The try-ons go back while dressedChild still names the child; after the next line this call
    // would do nothing and the save would store them.
    setPreviousAppearanceByOwned();
    childData->dressedChild = Child::None;
    save();
    if (!childData->wardrobeFromColoring) return returnToRoom();
    childData->wardrobeFromColoring = false;
    // returnToRoom does this itself, but openScreen leaves currentScene alone.
    childData->currentScene = childData->returnScene;
    openScreen(Screen::Coloring);
}

void Wardrobe::setPreviousAppearanceByMode() {
    revertUnownedClothesExcept(childData->dressedChild, currentCategory);
}

void Wardrobe::setPreviousAppearanceByOwned() {
    if (isDressing()) revertUnownedClothes(childData->dressedChild);
}

std::optional<Offer> Wardrobe::currentOffer() const {
    if (!isDressing()) return std::nullopt;
    return offerFor(unownedItem(currentCategory, dressed().appearance[currentCategory]));
}

// Keeps the try-on visible across a save: the shown outfit is copied, reverted for the store and
// then restored. A child must be being dressed.
void Wardrobe::saveWithoutTryOns() {
    const Outfit shown = dressed().appearance;
    setPreviousAppearanceByOwned();
    save();
    dressed().appearance = shown;
}

}  // namespace mivu
