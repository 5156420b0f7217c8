/*
 * Dragging the soap over a child leaves bubbles, and the wash button turns the bubbles into
 * hygiene and experience. In each frame updateRoom redraws the children and brings the soap to the
 * finger, while SoapBubbles adds the bubbles on its own half-second timer. Both ask isSoapHeld
 * first, so a finger that has not got hold of the soap does nothing. The counts in bubblesOn limit
 * the bubbles, decide the payout and stop the blinking until wash clears them.
 */
#include "home/rooms/bathroom.h"

#include <utility>

#include "engine/action.h"
#include "engine/services.h"
#include "home/rooms/wellbeing.h"
#include "state/sound.h"

namespace mivu {
namespace {

using namespace engine;

constexpr ChildPlaces kPlaces{
    .alone = {{388, 275}, 100}, .first = {{298, 275}, 101}, .second = {{528, 275}, 100}};
constexpr Face kBathFace{ChildPose::Shy, {}, FaceExpression::ShyFace};
constexpr const char* kWashSounds[] = {"Audio/Splash.wav", "Audio/Punyuu.mp3"};

constexpr int kSideButtonZ = 105;  // above the children
constexpr int kSoapDishZ = 1099;
constexpr int kSoapZ = 1100;
constexpr int kBubblesZ = 1111;

constexpr Size kSoapGrabBox{300, 300};
constexpr double kBubbleSeconds = 0.5;
constexpr double kBubbleFadeSeconds = 1;
constexpr int kBubblePictures = 4;

// The bubbles are counted for each child there is: two children need twice as many.
constexpr int kMostBubbles = 30;
constexpr int kBubblesPerStep = 3;
constexpr int kHygienePerStep = 10;
constexpr int kExperiencePerHygiene = 2;

int childCount() {
    return static_cast<int>(childData->children().size());
}

void rinseOff(int bubbleCount) {
    // The division drops its remainder before the multiplication, so just full steps pay: 8
    // bubbles give 20 to a single child (8 / 3 = 2), but 10 when there are two (8 / 6 = 1).
    const int gain = bubbleCount / (kBubblesPerStep * childCount()) * kHygienePerStep;
    // Experience is paid for the rise that really takes place, not for the whole gain. With 5
    // missing, a gain of 20 raises hygiene by 5 and brings 10 experience.
    const int rise = std::min(gain, kFullNeed - childData->hygiene);
    if (rise <= 0) return;
    childData->hygiene += rise;
    childData->addExperience(kExperiencePerHygiene * rise);
}

}  // namespace

void Bathroom::init() {
    for (const char* sound : kWashSounds) preloadEffect(sound);
    drawScenery(Room::Bathroom);
    putFaceOnAll(kBathFace);
    drawBathers();
    addSoap();

    const auto washButton = Button::create("UI/Main/Wash_Button.png");
    washButton->onTap = [this] { wash(); };
    addActionButton(washButton);
    addBar(kSideButtonZ);

    // A single child held under the soap gets two bubbles a second, so its 30 are reached after
    // about 15 seconds.
    schedule(&Bathroom::SoapBubbles, kBubbleSeconds);
    comeAlive();
}

void Bathroom::addSoap() {
    const Household household = currentHousehold();
    addChild(scenerySprite(furnishingPiece(InteriorSlot::BathroomSoapdish, household)), kSoapDishZ);
    soap = addChild(scenerySprite(furnishingPiece(InteriorSlot::BathroomSoap, household)), kSoapZ);
    // Read before any drag can move the soap, because updateRoom puts it back here when the finger
    // is lifted.
    if (soap) soapRest = soap->position;
    bubbles = addChild(Node::create(), kBubblesZ);
}

// The play suit is part of the body, so it stays on whatever layers are left off.
void Bathroom::drawBathers() {
    drawChildren(*this, kPlaces);
    for (Child child : childData->children()) {
        const ChildLayers& layers = appearance.layers(child);
        if (!layers.bodySprite) continue;
        // Clears what drawChildren hung on the body, then puts back the listed layers alone, in
        // this order. It has to be done again after each drawChildren.
        layers.bodySprite->removeAllChildren();
        for (const auto& layer : {layers.underwear1Sprite, layers.underwear2Sprite, layers.hairSprite,
                                  layers.faceSprite, layers.eyesSprite})
            layers.bodySprite->addChild(layer);
    }
}

void Bathroom::updateRoom() {
    for (Child child : childData->children()) {
        // openEyes gives none from the first bubble on, so blinking does not overwrite these eyes.
        // With exactly one bubble the eyes stay as they last were.
        if (bubblesOn[child] > 1) childData->child(child).eyesExpression = EyeState::Embarrassed;
    }
    drawBathers();
    // The grab box lies around the soap's last position, so moving the soap in each frame keeps
    // the box under the finger. A finger that leaps out of it leaves the soap where it is until it
    // is lifted or comes back.
    if (isSoapHeld()) soap->position = dragPoint;
    if (soap && !fingerDown) soap->position = soapRest;
}

std::optional<EyeState> Bathroom::openEyes(Child child) const {
    if (bubblesOn[child] > 0) return std::nullopt;
    return EyeState::Base;
}

bool Bathroom::isSoapHeld() const {
    return soap && fingerDown && isAwake() && Rect::around(soap->position, kSoapGrabBox).contains(dragPoint);
}

void Bathroom::SoapBubbles() {
    if (!isSoapHeld()) return;
    // A finger within reach of both children adds a bubble to each of them in the same tick.
    const float reach = visibleArea().size.width / 7;
    for (Child child : childData->children()) {
        if (isFingerOn(child, reach)) addBubble(child);
    }
}

void Bathroom::addBubble(Child child) {
    // Takes the current picture and steps to the next: index 3 shows Bubbles4.png and leaves 0 for
    // the next time.
    const int picture = std::exchange(bubblePicture[child], (bubblePicture[child] + 1) % kBubblePictures);
    // The limit is on the sum of both counts, so of the 60 for two children one child may have 40.
    const int limit = kMostBubbles * childCount();
    if (bubbleCount() < limit) ++bubblesOn[child];
    // The one that reaches the limit counts, but is not shown.
    if (bubbleCount() == limit) return;

    const auto bubble = Sprite::create("Environment/Bathroom/Bubbles" + std::to_string(picture + 1) + ".png");
    bubble->opacity = 0;
    bubble->runAction(fadeIn(kBubbleFadeSeconds));
    bubbles->addChildAt(bubble, dragPoint);
}

void Bathroom::wash() {
    if (!isAwake()) return;
    if (bubbleCount() > 0) {
        for (const char* sound : kWashSounds) playEffect(sound);
        // The payout reads the counts, so it comes before they are cleared. Sprites and counts are
        // cleared together, or the next wash would pay for bubbles that are no longer shown.
        rinseOff(bubbleCount());
        bubbles->removeAllChildren();
        bubblesOn = {};
    }
    childData->SaveAllData();
}

}  // namespace mivu
