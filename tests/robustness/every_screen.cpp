/*
 * Takes a test through the game's screens and names the one that is running. onEveryScreen opens
 * those with a Screen value through the game, puts the others on the stage itself, and calls
 * `visit` after each.
 */
#include "robustness/every_screen.h"

#include <cxxabi.h>

#include <typeindex>

#include "home/creation/child_creation.h"
#include "home/shops/food_shelves.h"
#include "minigames/game_screens.h"
#include "platform/handle.h"
#include "state/full_save_screens.h"

namespace robustness {
namespace {

using namespace mivu;

// The +1 turns the last index into a count. A Screen value placed after Coloring would not be
// visited by this list.
constexpr auto kScreens = enumValues<Screen, static_cast<size_t>(Screen::Coloring) + 1>();

}  // namespace

const std::string& screenName(const harness::Harness& game) {
    static std::map<std::type_index, std::string> names;
    // The class is that of the scene's first child, so the scene must have one.
    const engine::Node& layer = *game.engine().stage.scene()->children().front();
    // A class met for the first time gets an empty name, which is filled in once and then reused.
    // References into a std::map stay valid as it grows, so the name can be returned by reference.
    std::string& name = names[typeid(layer)];
    if (name.empty()) {
        const platform::Handle<char, std::free> full(
            abi::__cxa_demangle(typeid(layer).name(), nullptr, nullptr, nullptr));
        name = full.get();
        // Keeps what follows the last colon: "mivu::Garden" becomes "Garden". Without a colon,
        // npos + 1 wraps round to 0 and nothing is erased.
        name.erase(0, name.rfind(':') + 1);
    }
    return name;
}

std::set<std::string> allScreenNames() {
    // clang-format off
    return {"UpdatingScene", "ChildCreationLoadingScene", "Loading",
            "MainMenu", "ChildCreation", "SecondChildCreation", "TutorialPage", "ChildInfoScene", "Quests",
            "Garden", "Kitchen", "Bathroom", "Bedroom", "FoodShop", "FoodShelves",
            "Wardrobe", "Interior", "Coloring", "GameSelection", "WheelScreen",
            "CutCutCut", "MemoryCards", "Numbers", "FallingBlocks", "Match3", "ColorSquares",
            "SlidePuzzle", "SkyFlight", "EvadeGameScene", "BoxCollect", "CleanUp"};
    // clang-format on
}

void onEveryScreen(harness::Game& game, Dice& dice, const std::function<void()>& visit) {
    engine::Stage& stage = game.engine().stage;
    const auto visitScene = [&](engine::Ref<engine::Scene> scene) {
        // A dialog left open by the visit before must not lie over the next scene.
        stage.setDialog(nullptr);
        stage.replace(std::move(scene));
        stage.applyRequests();
        game.step();
        visit();
    };

    for (const Screen screen : kScreens) {
        stage.setDialog(nullptr);
        game.open(screen, dice.pick(kRooms));
        visit();
    }
    visitScene(FoodShelves::createScene(dice.pick(foodShops()).id));
    for (const MiniGameInfo& info : kMiniGames) visitScene(createGameScene(info.id));
    visitScene(UpdatingScene::createScene());
    // Last, because these change the family.
    visitScene(SecondChildCreation::createScene());
    visitScene(ChildCreation::createScene());
    visitScene(ChildCreationLoadingScene::createScene());
}

}  // namespace robustness
