/*
 * Builds the scrolling menu of mini-games and settles what the last round left behind. init lays
 * out the list, pays the medal bonuses that are due and shows a pending result; update then deals
 * with level-ups. A game's button goes through startGame, which checks the child's energy and
 * sleep before it replaces the scene, and the other button in the row opens a tutorial. The two
 * popup fields double as locks: while either is set, neither kind of button does anything.
 */
#include "minigames/menu/game_selection.h"

#include "engine/backend/review_kit.h"
#include "engine/frame_cache.h"
#include "engine/scroll_view.h"
#include "engine/services.h"
#include "home/common/level_up_popup.h"
#include "home/common/message_popup.h"
#include "minigames/game_screens.h"
#include "minigames/menu/results.h"
#include "state/child_data.h"
#include "state/sound.h"

namespace mivu {
namespace {

using namespace engine;

constexpr int kBackButtonZ = 1000;
constexpr int kListZ = 1111;
constexpr int kPopupZ = 1444;

constexpr Size kListWindow{768, 760};
constexpr Size kListContent{768, 3040};
constexpr Vec2 kListAnchor{0.5, 0.44};
// Rows go down from here by kRowPitch: 2952, 2680, 2408 and so on. An eleventh row would stand at
// 232 and a twelfth at -40, outside the content, so a longer list needs a taller kListContent and
// a higher first row.
constexpr float kFirstRowY = 2952;
constexpr float kRowPitch = 272;
constexpr float kHowToPlayX = 193;
constexpr float kGameButtonX = 444;
constexpr float kTrophyCaseDrop = 83;

constexpr Vec2 kTutorialAt{384, 680};
constexpr Vec2 kTutorialDoneAt{384, 289};

constexpr MessagePopup refusal(const char* english, const char* russian) {
    return {.english = english, .russian = russian, .textY = 175, .okY = 60, .z = kPopupZ};
}

constexpr MessagePopup NotEnoughEnergy = refusal("Not enough energy", "Не хватает энергии");
constexpr MessagePopup SleepingChild = refusal("Wake up your child!", "Разбудите ребенка!");

// Returns whether any was due.
bool payCollectionBonuses() {
    // The paid flags are loaded first, since they decide which bonuses are still owed.
    childData->LoadMedalBonuses();
    bool paid = false;
    for (const CollectionBonus& bonus : kCollectionBonuses) {
        const auto holdsMedal = [&](GameRecord& record) { return record.holds(bonus.medal); };
        // A bonus is due once, when every game's record holds that medal. One game without it is
        // enough to hold the bonus back.
        if (childData->medalBonusPaid[bonus.medal] ||
            !std::ranges::all_of(childData->gameRecords, holdsMedal))
            continue;
        childData->medalBonusPaid[bonus.medal] = true;
        childData->addGold(bonus.gold);
        childData->addCrystals(bonus.crystals);
        childData->SaveMedalBonus(bonus.medal);
        paid = true;
    }
    return paid;
}

void askForReview() {
    ReviewPrompt prompt;
    prompt.title = "Rate me, please :)";
    prompt.message = "If you enjoying my app, please rate it with 5 stars. I would really appreciate it.";
    prompt.cancelButton = "No :(";
    prompt.rateButton = "Yes! :)";
    prompt.laterButton = "Remind Later...";
    reviewKit().request(prompt);
}

}  // namespace

Ref<Scene> GameSelection::createScene() {
    return makeScene<GameSelection>();
}

void GameSelection::init() {
    frameCache().addSheet(kTrophySheet);
    preloadEffect(kClickSound);
    addChildAt(Sprite::create("UI/GameSelectionScene/GameSeletionBackground.png"), visibleArea().centre());
    addGameList();
    addChild(bar.backButton, kBackButtonZ);

    // Whatever the menu pays is saved in the same frame, so that a killed process cannot lose it.
    if (payCollectionBonuses()) childData->SaveAllData();
    if (childData->gameResultPending) GameEnded();

    askForReview();
    // Level-ups wait until the list and any result popup are in place.
    scheduleUpdate();
}

void GameSelection::update(float /*seconds*/) {
    childData->LevelUp();
    ShowLevelUp(*this);
}

void GameSelection::addGameList() {
    const auto list =
        addChildAt(ScrollView::create(kListWindow, kListContent), visibleArea().centre(), kListZ);
    list->anchor = kListAnchor;
    Node& rows = list->content();
    float y = kFirstRowY;
    for (const MiniGameInfo& game : kMiniGames) {
        const auto howToPlay = Button::create("UI/GameSelectionScene/HowToPlayButton.png");
        // The id is copied into the closure, which is called long after this loop has ended.
        howToPlay->onTap = [this, id = game.id] { showTutorial(id); };
        rows.addChildAt(howToPlay, {kHowToPlayX, y});
        rows.addChildAt(clickButton(game.buttonPicture(), [this, id = game.id] { startGame(id); }),
                        {kGameButtonX, y});
        // Anchored at its top edge, so the case hangs down from 83 below the row's centre whatever
        // the height of its picture.
        rows.addChildAt(makeTrophyCase(game), {kGameButtonX, y - kTrophyCaseDrop})->anchor = {0.5, 1};
        y -= kRowPitch;
    }
}

void GameSelection::startGame(MiniGame game) {
    if (resultPopup || tutorialPopup) return;
    // Energy equal to kGameEnergy is enough to play. A child who is both tired and asleep gets the
    // energy message, as that is tested first.
    if (childData->energy < kGameEnergy) {
        NotEnoughEnergy.showOn(*this);
    } else if (childData->sleepState != SleepState::Awake) {
        SleepingChild.showOn(*this);
    } else {
        replaceScene(createGameScene(game));
    }
}

void GameSelection::showTutorial(MiniGame game) {
    if (resultPopup || tutorialPopup) return;
    tutorialPopup = addChild(Node::create(), kPopupZ);
    tutorialPopup->addChildAt(Sprite::create(miniGameInfo(game).tutorialPicture()), kTutorialAt);
    const auto done = Button::create("UI/ChildCreationScene/DoneButton.png");
    // The guards in startGame and showTutorial test this field, so closing the popup has to leave
    // it null or the list would stay locked.
    done->onTap = [this] { discard(tutorialPopup); };
    tutorialPopup->addChildAt(done, kTutorialDoneAt);
}

void GameSelection::GameEnded() {
    // The popup is built before the flags below are cleared, because makeResultPopup reads
    // newRecord and newMedal to decide what to show.
    resultPopup =
        addChildAt(makeResultPopup([this] { discard(resultPopup); }), visibleArea().centre(), kPopupZ);
    // The round's gold and experience were saved with its record, so the result only shows them.
    childData->newRecord = false;
    childData->newMedal = {};
    childData->gameResultPending = false;
}

}  // namespace mivu
