/*
 * Shows a card for each child over the room the player came from, and sells changes of name and
 * gender. Both changes go through one shared panel: they return at once while `actionPanel` is
 * set, and its OK button saves and clears it. Edits are written straight into `childData`, and
 * refresh() copies names and money back to the labels in every frame, so the handlers need not
 * update them.
 */
#include "home/profile/child_info_scene.h"

#include "engine/services.h"
#include "home/common/child_on_screen.h"
#include "home/common/identity_controls.h"
#include "home/common/ok_button.h"
#include "home/scenery/draw_main_scenes.h"
#include "state/text.h"

namespace mivu {
namespace {

using namespace engine;

constexpr int kSceneryZ = -1000;
constexpr int kPortraitZ = -10;
constexpr int kControlZ = 1000;
constexpr int kPanelZ = 10000;

struct CardRows {
    float frontPanel;
    float portrait;
    float nameBar;
    float buttons;
};

// Both cards have the same layout, with the second one 375 to 377 lower than the first.
constexpr PerChild<CardRows> kCardRows{{CardRows{568, 809, 897, 626}, CardRows{193, 434, 521, 249}}};
constexpr float kPortraitX = 237;
// The body's middle lies well below the portrait's, which brings the head into the frame.
constexpr Vec2 kBodyFromPortrait{-4, -163};
constexpr float kNameX = 514;
constexpr float kMarkBelowName = 75;
constexpr float kNameWidth = 224;

constexpr float kPanelMiddle = 207;
constexpr float kGenderPitch = 120;

// Shows only the head and shoulders: legs, wings and a tall hat are cut off at its edges.
class Portrait : public Sprite {
public:
    explicit Portrait(Child child) : Sprite(frameCache().picture("UI/ChildInfo/InfoBackPanel.png")) {
        clipsChildren = true;
        // Put on before the child is drawn, so that the portrait shows this face.
        putFace(child, kGreetingFace);
        showChild(appearance, child, *this,
                  {.position = size.centre() + kBodyFromPortrait, .anchor = {0.5, 0.5}, .fullSize = true});
    }

private:
    // Kept as a member so that it lives as long as the portrait drawn with it.
    ChildAppearance appearance;
};

// Nothing on this screen clicks but Back.
void addSilentButton(Node& parent, std::string_view picture, Vec2 at, std::function<void()> act) {
    parent.addChildAt(Button::create(picture), at, kControlZ)->onTap = std::move(act);
}

}  // namespace

void ChildInfoScene::init() {
    // When the scene to return to is not a room, there is no value here and the screen goes
    // without scenery.
    if (const std::optional<Room> room = roomOf(childData->returnScene)) {
        DrawMainScenes scenery;
        scenery.ShowRoom(*room);
        // `scenery` ends with this block. Its root lives on as a child of this layer.
        addChild(scenery.sceneRoot, kSceneryZ);
    }
    addChild(bar.moneyBar, kControlZ);
    addChild(bar.backButton, kControlZ);
    for (Child child : childData->children()) addCard(child);
    // Has to come after the cards, because it writes to the labels that addCard() makes. Without
    // it the names would stay blank until the first update().
    refresh();
    scheduleUpdate();
}

void ChildInfoScene::addCard(Child child) {
    const CardRows& y = kCardRows[child];
    addChildAt(std::make_shared<Portrait>(child), {kPortraitX, y.portrait}, kPortraitZ);
    addChildAt(Sprite::create("UI/ChildInfo/InfoFrontPanel.png"), {384, y.frontPanel});

    const auto nameBar = addChildAt(Sprite::create("UI/ChildInfo/NameBar.png"), {kNameX, y.nameBar});
    nameLabels[child] = nameBar->addChildAt(Label::create("", {kCooperFont, 45}), nameBar->size.centre());
    nameLabels[child]->shrinkToFit(kNameWidth);
    addChildAt(makeGenderMark(child), {kNameX, y.nameBar - kMarkBelowName});

    addSilentButton(*this, "UI/ChildInfo/ChangeName.png", {248, y.buttons},
                    [this, child] { ChangeName(child); });
    addSilentButton(*this, "UI/ChildInfo/ChangeGender.png", {526, y.buttons},
                    [this, child] { ChangeGender(child); });
}

void ChildInfoScene::update(float /*seconds*/) {
    refresh();
}

void ChildInfoScene::refresh() {
    for (Child child : childData->children()) nameLabels[child]->setText(childData->child(child).name);
    bar.ShowMoney();
}

void ChildInfoScene::openPanel(std::function<bool()> mayClose) {
    actionPanel = addChildAt(Sprite::create("UI/ChildInfo/ActionPanel.png"), visibleArea().centre(), kPanelZ);
    // `mayClose` is moved into the handler and asked at each press, so its answer can change while
    // the panel is open.
    const auto ok = makeOkButton([this, mayClose = std::move(mayClose)] {
        if (!mayClose()) return;
        childData->SaveAllData();
        // Done last, because the panel holds the very button whose handler is running.
        discard(actionPanel);
    });
    actionPanel->addChildAt(ok, {kPanelMiddle, 66});
}

// The crystal buys the first name that is not blank, when the keyboard closes on it. Until then OK is
// refused, so a blank name costs nothing and changes nothing.
void ChildInfoScene::ChangeName(Child child) {
    // This only checks the price. The payment itself waits for the first valid name.
    if (actionPanel || !childData->canAfford(kProfileChangePrice)) return;
    // An earlier rename leaves this true, which would let OK close the new panel at once.
    nameBought = false;
    openPanel([this] { return nameBought; });
    const NameBox name = makeNameBox("New Name", 44);
    // `name` is a local, but its `field` refers to the real text field, so the capture stays good
    // after this method returns.
    name.field.onKeyboardDetached = [this, child, &field = name.field] {
        if (isBlankName(field.text())) return;
        // One payment covers the whole time the panel is open: entering a blank, then "Ann", then
        // "Anna" pays once, at "Ann". If the payment fails, the name stays as it was and OK is
        // still refused.
        if (!nameBought && !childData->pay(kProfileChangePrice)) return;
        nameBought = true;
        childData->child(child).name = field.text();
    };
    actionPanel->addChildAt(name.box, {kPanelMiddle, 202});
}

// The crystal is paid on opening: every choice on this panel is a gender.
void ChildInfoScene::ChangeGender(Child child) {
    // pay() takes the crystal, so it must come second: with a panel already open it is not
    // reached.
    if (actionPanel || !childData->pay(kProfileChangePrice)) return;
    openPanel([] { return true; });
    // Three choices stand at 87, 207 and 327, centred on the panel.
    float x = kPanelMiddle - kGenderPitch;
    for (Gender gender : kGenderChoices) {
        // Each tap changes the gender at once and costs nothing more. It is saved when OK is
        // pressed.
        addSilentButton(*actionPanel, genderButtonPicture(gender), {x, 251},
                        [child, gender] { childData->child(child).gender = gender; });
        x += kGenderPitch;
    }
    actionPanel->addChildAt(makeGenderMark(child), {kPanelMiddle, 163});
}

}  // namespace mivu
