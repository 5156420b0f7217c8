/*
 * Runs the memory round as a loop of timed steps. setMode lays out the faces while their backs
 * fade off, fade then covers the cards still in play, and scUpdate turns on the update in which
 * taps are read. unfade puts the tapped card to the table: a mismatch leads back to fade, and a
 * cleared board to cycle, which deals again. The table's cards, cardFaces and cardBacks share one
 * index, so all three have to be rebuilt together.
 */
#include "minigames/memory_cards/memory_cards.h"

#include "engine/action.h"
#include "engine/services.h"
#include "minigames/backdrop.h"

namespace mivu {
namespace {

using namespace engine;

constexpr int kSeconds = 61;
constexpr double kShowSeconds = 2;
constexpr double kFadeSeconds = 0.5;
// Longer than kFadeSeconds, so that no tap is read before the backs have fully appeared.
constexpr double kPauseAfterFade = 0.6;
constexpr double kTurnSeconds = 0.2;
// Longer than kTurnSeconds, so the second card is open for about 0.1 seconds before both are
// covered again.
constexpr double kPauseAfterMismatch = 0.3;
constexpr double kPauseAfterBoard = 1;

constexpr Vec2 kTableCentre{384, 568};
constexpr Size kCardReach{100, 100};
// On the lawn below the tray, between the ball and the flowers, so that no card hides them.
constexpr SmallChildren kChildrenBelowTray{.first = {330, 34}, .second = {440, 34}, .scale = 0.4F, .z = -1};
// Where a shorter screen cuts the lawn, they stand this far above its edge.
constexpr float kFeetAboveEdge = 8;
constexpr int kBackPicture = 0;
constexpr int kFaceZ = 10;
// Above the face, so fading the back alone is enough to hide or show a card.
constexpr int kBackZ = 11;

// By number of pairs, from the fewest.
// clang-format off
constexpr Vec2 kCardCentres[][12] = {
    {{184, 468}, {384, 468}, {584, 468},
     {184, 668}, {384, 668}, {584, 668}},

    {{144, 468}, {304, 468}, {464, 468}, {624, 468},
     {144, 668}, {304, 668}, {464, 668}, {624, 668}},

    {{251, 414}, {384, 414}, {517, 414},
     {185, 568}, {318, 568}, {451, 568}, {584, 568},
     {251, 722}, {384, 722}, {517, 722}},

    {{315, 361}, {453, 361},
     {177, 499}, {315, 499}, {453, 499}, {591, 499},
     {177, 637}, {315, 637}, {453, 637}, {591, 637},
     {315, 775}, {453, 775}},
};
// clang-format on

Ref<Sprite> makeCard(int picture) {
    return Sprite::create("AdditionalGames/Memory/" + std::to_string(picture) + ".png");
}

}  // namespace

Ref<Scene> MemoryCards::createScene() {
    return makeScene<MemoryCards>();
}

MemoryCards::MemoryCards() : MiniGameScreen(MiniGame::MemoryCards), table(randomNumbers()) {}

void MemoryCards::init() {
    addGarden(*this);
    SmallChildren children = kChildrenBelowTray;
    // With the visible bottom at 50, this gives max(34, 58) = 58. With the bottom at 0 the
    // children keep their usual 34.
    children.first.y = children.second.y =
        std::max(children.first.y, visibleArea().bottom() + kFeetAboveEdge);
    addSmallChildrenAt(*this, children);
    addChildAt(Sprite::create("AdditionalGames/Memory/Tray.png"), kTableCentre);
    addBackButton(BackSpot::Bottom);
    setMode();
    showScore();
    startClock(kSeconds, clockReadout(kClockGreen));
}

void MemoryCards::update(float /*seconds*/) {
    if (const auto card = tap.take(cardFaces, kCardReach)) unfade(*card);
}

bool MemoryCards::onTouchBegan(Vec2 point) {
    tap.begin(point);
    return true;
}

void MemoryCards::setMode() {
    const auto& centres = kCardCentres[table.pairCount() - CardTable::kFewestPairs];
    for (size_t card = 0; card < table.cards().size(); ++card) {
        cardFaces.push_back(addChildAt(makeCard(table.cards()[card].picture), centres[card], kFaceZ));
        cardBacks.push_back(addChildAt(makeCard(kBackPicture), centres[card], kBackZ));
        cardBacks.back()->runAction(fadeOut(kFadeSeconds));
    }
    scheduleOnce(&MemoryCards::fade, kShowSeconds);
}

void MemoryCards::fade() {
    for (size_t card = 0; card < cardBacks.size(); ++card) {
        // A found pair is out of play, so its backs stay faded and its faces remain in view.
        if (table.cards()[card].inPlay) cardBacks[card]->runAction(fadeIn(kFadeSeconds));
    }
    scheduleOnce(&MemoryCards::scUpdate, kPauseAfterFade);
}

void MemoryCards::unfade(size_t card) {
    const CardTable::Turn turn = table.turn(card);
    if (turn == CardTable::Turn::Refused) return;
    cardBacks[card]->runAction(fadeOut(kTurnSeconds));
    setScore(table.score());

    if (turn == CardTable::Turn::Mismatch) {
        // Without this, a third card could be tapped during the pause. Reading resumes when fade
        // leads on to scUpdate.
        unscheduleUpdate();
        scheduleOnce(&MemoryCards::fade, kPauseAfterMismatch);
    } else if (table.isCleared()) {
        unscheduleUpdate();
        scheduleOnce(&MemoryCards::cycle, kPauseAfterBoard);
    }
}

void MemoryCards::cycle() {
    // Both lists must be emptied as well as taken off the screen, because setMode appends to them.
    // Leftover sprites would put the indexes out of step with the table.
    for (auto* sprites : {&cardFaces, &cardBacks}) {
        for (const auto& sprite : *sprites) removeChild(sprite);
        sprites->clear();
    }
    table.deal();
    setMode();
}

}  // namespace mivu
