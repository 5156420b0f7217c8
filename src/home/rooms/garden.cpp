/*
 * A finger moved over a child pets it, which raises the shared mood and brings experience, and two
 * buttons lead to the choice of games. init draws the room, and Hello then starts the frame
 * updates, the blinking and the petting, after a second's wait if a greeting was pending. Stroke
 * and StrokeGiggle have timers of their own and both ask pettedChild whom the finger is on.
 */
#include "home/rooms/garden.h"

#include <utility>

#include "home/rooms/voices.h"
#include "home/rooms/wellbeing.h"
#include "state/screens.h"
#include "state/sound.h"

namespace mivu {
namespace {

constexpr ChildPlaces kPlaces{.alone = {{384, 279}, 3}, .first = {{277, 279}, 3}, .second = {{500, 279}, 2}};
constexpr Face kPettedFace{ChildPose::Nya, EyeState::Happy, FaceExpression::LightSmile};
constexpr const char* kGiggles[] = {"Audio/Giggle1.mp3", "Audio/Giggle2.mp3"};

constexpr double kGreetingSeconds = 1;
constexpr double kStrokeSeconds = 0.2;
constexpr double kGiggleSeconds = 1.5;
constexpr float kPettingReach = 100;
constexpr int kStrokeExperience = 2;

void OnToyButton() {
    // Without this test a second tap would store GameSelection itself as the scene to return to.
    if (childData->currentScene == SceneCode::GameSelection) return;
    childData->returnScene = std::exchange(childData->currentScene, SceneCode::GameSelection);
    openScreen(Screen::GameSelection);
}

void OnGameButton() {
    if (childData->currentScene != SceneCode::GameSelection) visitThroughLoading(SceneCode::GameSelection);
}

}  // namespace

void Garden::init() {
    childData->currentScene = SceneCode::Garden;
    // Read and cleared in one step, so a greeting is played once. It is used up even if the
    // children are asleep.
    const bool greeting = std::exchange(childData->greetingPending, false);
    // Comes before the greeting face, which it would otherwise replace.
    humming.settle();
    if (greeting && isAwake()) {
        putFaceOnAll(kGreetingFace);
        playGreeting();
    }

    childData->UpdateStats();
    drawChildren(*this, kPlaces);
    drawScenery(Room::Garden);
    addGameButtons();
    addBar();

    if (greeting) {
        scheduleOnce(&Garden::Hello, kGreetingSeconds);
    } else {
        Hello();
    }
    humming.start();
    for (const char* giggle : kGiggles) preloadEffect(giggle);
    schedule(&Garden::StrokeGiggle, kGiggleSeconds);
}

void Garden::addGameButtons() {
    if (const auto toy = addFurnishingButton(InteriorSlot::GardenToy)) ClickThenAct(*toy, OnToyButton);
    addActionButton(clickButton("UI/Main/GameScene_Button.png", OnGameButton));
}

// Nothing moves until the children have waved.
void Garden::Hello() {
    comeAlive();
    schedule(&Garden::Stroke, kStrokeSeconds);
}

void Garden::updateRoom() {
    // While the finger is down the faces belong to Stroke; resting faces would wipe out the petted
    // one in the next frame.
    if (!fingerDown) humming.rest();
    drawChildren(*this, kPlaces);
    drawScenery(Room::Garden);
}

std::optional<Child> Garden::pettedChild() const {
    for (Child child : childData->children()) {
        if (fingerDown && isFingerOn(child, kPettingReach)) return child;
    }
    return std::nullopt;
}

void Garden::Stroke() {
    const std::optional<Child> child = pettedChild();
    if (!child) return;
    putFace(*child, kPettedFace);
    // The mood rises before the test, so the stroke that reaches kFullNeed brings no experience.
    // Below that, five strokes a second bring 10 experience.
    if (++childData->mood < kFullNeed) childData->addExperience(kStrokeExperience);
}

void Garden::StrokeGiggle() {
    if (!pettedChild()) return;
    playEffect(kGiggles[giggleToggle]);
    giggleToggle = 1 - giggleToggle;
}

}  // namespace mivu
