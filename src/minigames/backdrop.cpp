/*
 * Adds what stands behind a mini-game: the player's garden, and the children with the greeting
 * face. The z constants set the depth, from the garden at -100 through the lawn at -99 and -98 to
 * -1, just behind a board at 0. The face is set before the children's bodies are built and shown.
 */
#include "minigames/backdrop.h"

#include "engine/services.h"
#include "engine/sprite.h"
#include "home/common/child_on_screen.h"
#include "home/scenery/draw_main_scenes.h"
#include "state/child_data.h"

namespace mivu {
namespace {

using namespace engine;

constexpr int kGardenZ = -100;
constexpr int kFarChildZ = -99;
constexpr int kNearChildZ = -98;
constexpr int kBehindBoardZ = -1;

// A lone child stands in the middle. Of two, the first is at the left and one z nearer, so it
// covers the second where they overlap.
constexpr ChildPlaces kOnLawn{.alone = {{384, 279}, kFarChildZ},
                              .first = {{277, 279}, kNearChildZ},
                              .second = {{500, 279}, kFarChildZ}};

void addWavingChildren(Node& screen, const ChildPlaces& places) {
    putFaceOnAll(kGreetingFace);
    ChildAppearance appearance;
    showChildren(appearance, screen, places);
}

}  // namespace

void addGarden(Node& screen) {
    DrawMainScenes scenery;
    scenery.ShowGarden();
    screen.addChild(scenery.sceneRoot, kGardenZ);
}

void addChildrenOnLawn(Node& screen) {
    addWavingChildren(screen, kOnLawn);
}

void addSmallChildrenAt(Node& screen, const SmallChildren& children) {
    putFaceOnAll(kGreetingFace);
    ChildAppearance appearance;
    const ChildPlaces places{.alone = {children.first, children.z},
                             .first = {children.first, children.z},
                             .second = {children.second, children.z}};
    for (Child child : childData->children()) {
        if (const auto body = showChild(appearance, child, screen, places.of(child)))
            body->scale = children.scale;
    }
}

void addBoardWithChildren(Node& screen) {
    const Vec2 centre = visibleArea().centre();
    screen.addChildAt(Sprite::create("AdditionalGames/ColorSquares/Background.png"), centre);
    // Centred on y 0, so that just the upper half rises above that line.
    const ChildPlace below{
        .position = {centre.x, 0}, .z = kBehindBoardZ, .anchor = {0.5, 0.5}, .fullSize = true};
    const ChildPlace above{.position = centre, .z = kBehindBoardZ, .fullSize = true};
    addWavingChildren(screen, {.alone = below, .first = below, .second = above});
}

Ref<Node> buildPlayingChild(float scale) {
    // The lot is drawn first, so one random number is used up even with a single child; a 1 then
    // still gives the first child.
    const bool secondPlays = randomNumbers().below(2) == 1 && childData->secondChildCreated;
    Ref<Node> child = ChildAppearance().rebuild(secondPlays ? Child::Second : Child::First);
    // A child that a damaged save leaves without a body is invisible, and the game goes on.
    if (!child) child = Node::create();
    child->scale = scale;
    return child;
}

}  // namespace mivu
