/*
 * Builds the trophy case of one game and the popup for the round just ended, both from what
 * childData holds at that moment. Each is a single background sprite with labels and medals added
 * at fixed points inside it, so the coordinates belong to that picture and have to change with it.
 * Neither follows later changes in childData; a new one must be made.
 */
#include "minigames/menu/results.h"

#include <vector>

#include "engine/label.h"
#include "home/common/ok_button.h"
#include "state/text.h"

namespace mivu {
namespace {

using namespace engine;

constexpr PerMedal<float> kCaseMedalX{{186, 249, 314}};
constexpr float kCaseMedalY = 44;
constexpr float kCaseBestX = 123;
// The largest best score drawn at size 30; 1000 is the first to be drawn at 25.
constexpr int kLongestLargeBest = 999;

constexpr Colour kYellow{255, 255, 0};
constexpr float kRecordX = 92;
constexpr float kMedalsX = 384;
constexpr float kBadgeY = 151;
constexpr float kBottomRowY = 75;
// By how many new medals there are, and from the humblest up.
constexpr float kNewMedalX[][3] = {{kMedalsX}, {415, 356}, {414, 387, 360}};

void addNumber(Node& parent, int number, Vec2 at, float size, Colour colour = kWhite) {
    parent.addChildAt(Label::create(std::to_string(number), {kCooperFont, size, colour}), at);
}

void addNewMedals(Node& popup) {
    std::vector<Medal> won;
    std::ranges::copy_if(kMedals, std::back_inserter(won),
                         [](Medal medal) { return childData->newMedal[medal]; });
    // Nothing may go on from here with an empty list, because won.size() - 1 picks the row of
    // positions and would wrap round at zero. Two medals use row 1 and stand at 415 and 356.
    if (won.empty()) return;
    popup.addChildAt(Sprite::create("UI/GameSelectionScene/NewMedals.png"), {kMedalsX, kBadgeY});
    for (size_t i = 0; i < won.size(); ++i)
        popup.addChildAt(Sprite::fromFrame(trophyFrame(won[i])),
                         {kNewMedalX[won.size() - 1][i], kBottomRowY});
}

}  // namespace

Ref<Node> makeTrophyCase(const MiniGameInfo& game) {
    GameRecord& record = childData->gameRecords[game.id];
    const auto shelf = Sprite::create("UI/GameSelectionScene/TrophyCase.png");
    addNumber(*shelf, record.best, {kCaseBestX, shelf->size.height / 2},
              record.best > kLongestLargeBest ? 25 : 30);
    for (Medal medal : kMedals) {
        // A medal not yet won shows an empty place that belongs to this game, while a won one
        // looks the same in each case.
        const std::string frame = record.holds(medal) ? trophyFrame(medal) : game.emptyTrophyFrame(medal);
        shelf->addChildAt(Sprite::fromFrame(frame), {kCaseMedalX[medal], kCaseMedalY});
    }
    return shelf;
}

Ref<Node> makeResultPopup(std::function<void()> close) {
    const auto popup = Sprite::create("UI/GameSelectionScene/GameOver.png");
    addNumber(*popup, childData->lastGameMoney, {166, 252}, 45, kYellow);
    addNumber(*popup, childData->lastGameExp, {387, 252}, 45);
    popup->addChildAt(makeOkButton(std::move(close)), {237, kBottomRowY});
    if (childData->newRecord) {
        popup->addChildAt(Sprite::create("UI/GameSelectionScene/NewRecord.png"), {kRecordX, kBadgeY});
        addNumber(*popup, childData->newRecordScore, {kRecordX, kBottomRowY}, 30);
    }
    addNewMedals(*popup);
    return popup;
}

}  // namespace mivu
