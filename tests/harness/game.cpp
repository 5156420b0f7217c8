/*
 * Runs the real game inside the harness and prepares the state a test starts from. The constructor
 * launches once, writes the family through the global `childData`, saves it and launches again, so
 * that the test meets a game that loaded its save. Restarts reset `childData`, because it outlives
 * the engine, and the saved values are read from the store rather than from that global.
 */
#include "harness/game.h"

#include <gmock/gmock.h>

#include "app/application.h"
#include "state/loading.h"
#include "state/reverts.h"
#include "state/saved_format.h"

namespace harness {
namespace {

using namespace mivu;

void createFamily(const Family& family) {
    ChildData& data = *childData;
    data.name = "Mia";
    data.gender = Gender::Female;
    data.appearance = {{1, 0, 1, 1, 1, 1, 0, 0, 1, 0, 1, 0}};
    data.CreateChild();
    if (family.children > 1) {
        data.secondChildCreated = true;
        data.secondName = "Leo";
        data.secondGender = Gender::Male;
        data.secondAppearance = {{3, 0, 2, 8, 2, 1, 0, 0, 2, 0, 1, 0}};
    }
    data.money = family.gold;
    data.crystals = family.crystals;
    data.level = family.level;
    data.SaveSettings();
}

// Sets out for the screen as the button that leads there does.
void setOutFor(Screen target) {
    for (Room room : kRooms) {
        // The assignment inside the call also records the room as the current scene before the
        // switch begins.
        if (target == screenOf(room)) return LoadingSwitch(childData->currentScene = sceneOf(room));
    }
    switch (target) {
        case Screen::Wardrobe: rememberOutfits(); return visitThroughLoading(SceneCode::Wardrobe);
        case Screen::Coloring: childData->inColoring = true; return visitThroughLoading(SceneCode::Coloring);
        case Screen::FoodShop: return visitThroughLoading(SceneCode::FoodShop);
        case Screen::GameSelection: return visitThroughLoading(SceneCode::GameSelection);
        case Screen::Interior: return LoadingSwitch(SceneCode::Interior);
        case Screen::Quests: return LoadingSwitch(SceneCode::Quests);
        default: return openScreen(target);
    }
}

}  // namespace

Game::Game(const Family& family, const Setup& setup)
    : Harness(setup), store(setup.store ? *setup.store : memory) {
    killAndRestart();
    // With no children the first launch stands, on whatever the store already held.
    if (family.children == 0) return;
    createFamily(family);
    restart();
    // Drops the traces of the set-up, so that tests count effects and commits from zero.
    audio.effects.clear();
    memory.commits = 0;
}

Game::~Game() {
    // This runs before the base class is destroyed, so the device's list still exists. The check
    // is non-fatal and does not throw from the destructor.
    EXPECT_THAT(device.missing, testing::IsEmpty()) << "the game asked for assets that do not exist";
}

void Game::open(Screen target, Room from) {
    childData->currentScene = childData->returnScene = sceneOf(from);
    setOutFor(target);
    // The wait below ends at once when no progress screen is up, so the requested change has to be
    // applied first.
    engine().stage.applyRequests();
    waitUntil([this] { return !screen<ProgressScreen>(); }, 2);
    step();
}

void Game::resetFamily(const Family& family) {
    childData->reset();
    createFamily(family);
    childData->restartNeedClocks();
}

void Game::stayAway(double seconds) {
    background();
    // The clock moves while the game is in the background and no frames run, so the whole absence
    // shows as one jump on return.
    clock.seconds += seconds;
    foreground();
}

void Game::restart(double secondsAway) {
    background();
    killAndRestart(secondsAway);
}

void Game::killAndRestart(double secondsAway) {
    kill();
    // Without this, values that were never saved would survive into the new process. The clock
    // moves before the launch, which thus already sees the time away.
    childData->reset();
    clock.seconds += secondsAway;
    launch(createApplication());
}

int Game::saved(std::string_view key) const {
    return savedRaw(key) / keyFactor(key);
}

int Game::savedRaw(std::string_view key) const {
    return engine::Settings(store).getInt(key);
}

std::string Game::savedText(std::string_view key) const {
    return engine::Settings(store).getText(key);
}

}  // namespace harness
