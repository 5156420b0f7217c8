/*
 * Builds the list of named stops that take the game to its screens. A stop is a run of steps, and
 * a step is a closure: building the tour runs none of them, and they act in order when the stop is
 * visited. Steps meet in the global `childData`, so a field is as a rule set before the screen
 * that shows it opens. `dressUp` gives the children known clothes and food, and `playOn` supplies
 * varied swipes for a screen in play.
 */
#include "harness/tour.h"

#include "catalogue/foods.h"
#include "home/creation/child_creation.h"
#include "home/shops/food_shelves.h"
#include "home/tutorial/tutorial.h"
#include "minigames/falling_blocks/falling_blocks.h"
#include "minigames/game_screens.h"
#include "minigames/menu/game_selection.h"
#include "minigames/numbers/numbers.h"
#include "state/full_save_screens.h"
#include "state/purchases.h"

namespace harness {
namespace {

using namespace mivu;
using Step = std::function<void(Game&)>;

// In the order of Room's values, which `addHome` takes to start at 1: it subtracts 1 for the
// index.
constexpr const char* kRoomNames[] = {"garden", "kitchen", "bathroom", "bedroom"};

Stop stop(std::string name, std::vector<Step> steps) {
    // The closure owns its steps, so a stop can outlive the list it was built from and be run
    // again.
    return {std::move(name), [steps = std::move(steps)](Game& game) {
                for (const Step& step : steps) step(game);
            }};
}

Stop moving(Stop still) {
    still.motion = Motion::Moving;
    return still;
}

Step open(Screen screen, Room from = Room::Garden) {
    return [=](Game& game) { game.open(screen, from); };
}

Step show(std::function<engine::Ref<engine::Scene>()> createScene) {
    // The scene is made when the step runs, not when the tour is built, so that it sees what
    // earlier steps have set.
    return [createScene = std::move(createScene)](Game& game) {
        engine::replaceScene(createScene());
        game.step(2);
    };
}

Step tap(std::string picture, int times = 1) {
    return [picture = std::move(picture), times](Game& game) {
        // Looked up afresh for each tap, as a tap may change what is shown. The first match is
        // taken, and `at` throws when there is none; zero times taps nothing, which `addGames`
        // uses.
        for (int count = 0; count < times; ++count) game.tap(*game.findAll(picture).at(0));
    };
}

Step wait(double seconds) {
    return [=](Game& game) { game.wait(seconds); };
}

// Two type parameters let a plain literal set a field of another type; the value is kept in the
// step and written when it runs.
template <class T, class Value>
Step set(T ChildData::*field, Value value) {
    return [=](Game&) { childData->*field = value; };
}

void nightFalls(Game& game) {
    // The clock goes first, so that the need clocks restart from the new hour.
    game.clock.seconds = FakeClock::at(100, 23, 30);
    childData->restartNeedClocks();
}

// The finger is not lifted at the end, so the stop is seen with the soap still held.
void soap(Game& game) {
    const engine::Vec2 dish = game.get("Bathroom_Soap/1.png")->position;
    game.press(dish);
    game.moveTo(dish + engine::Vec2{0, 1});
    for (const engine::Vec2 point : {engine::Vec2{530, 700}, {290, 720}, {330, 660}}) game.moveTo(point, 120);
}

// New children wear nothing that was bought.
void newChildren(Game& /*game*/) {
    childData->appearance = childData->secondAppearance = {{0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0}};
}

void furnishRichly(Game& /*game*/) {
    // Of several furnishings for one slot the last in the list is placed, though all become owned.
    for (const Furnishing& furnishing : furnishings()) {
        ownedFlag(furnishing) = true;
        childData->interior[furnishing.slot] = furnishing.variant;
    }
}

void addMenus(std::vector<Stop>& stops) {
    stops.insert(stops.end(), {moving(stop("updating", {show(UpdatingScene::createScene), wait(2)})),
                               moving(stop("menu", {open(Screen::MainMenu)})),
                               moving(stop("menu-night", {nightFalls, open(Screen::MainMenu)})),
                               moving(stop("daily-reward", {open(Screen::MainMenu), tap("Gift.png")})),
                               stop("creation", {newChildren, show(ChildCreation::createScene)}),
                               stop("creation-second", {newChildren, show(SecondChildCreation::createScene)}),
                               stop("creating", {show(ChildCreationLoadingScene::createScene), wait(3)}),
                               stop("loading", {open(Screen::Garden), tap("Kitchen_Button.png"), wait(0.3)}),
                               stop("profile", {open(Screen::Profile)}),
                               stop("profile-one-child",
                                    {set(&ChildData::secondChildCreated, false), open(Screen::Profile)}),
                               stop("profile-name", {open(Screen::Profile), tap("ChangeName.png")}),
                               stop("profile-gender", {open(Screen::Profile), tap("ChangeGender.png")}),
                               stop("quests", {open(Screen::Quests)})});
    for (int page = 1; page <= 4; ++page) {
        // The page is captured by value, as the scene is made after the loop has ended.
        stops.push_back(stop("tutorial-" + std::to_string(page),
                             {show([page] { return engine::makeScene<TutorialPage>(page); })}));
    }
}

void addHome(std::vector<Stop>& stops) {
    for (const Room room : kRooms) {
        const std::string name = kRoomNames[static_cast<int>(room) - 1];
        const Step enter = open(screenOf(room));
        stops.insert(stops.end(), {stop(name, {enter}),
                                   stop(name + "-one-child-night",
                                        {set(&ChildData::secondChildCreated, false), nightFalls, enter}),
                                   stop(name + "-furnished", {furnishRichly, enter}),
                                   stop("editor-" + name, {open(Screen::Interior, room)})});
    }
    const Step bananas = tap("Banana_Button.png");
    const auto shelves = [](FoodShopId shop) {
        return show([shop] { return FoodShelves::createScene(shop); });
    };
    // Order matters here: `level-up` raises the experience after the kitchen has opened, whereas
    // `unhappy` sets the hunger before. `full-plates` sets no food itself and counts on plates
    // already filled, as `dressUp` leaves them.
    stops.insert(stops.end(), {stop("asleep", {nightFalls, open(Screen::Bedroom), tap("Light_Button.png")}),
                               stop("unhappy", {set(&ChildData::hunger, 5), open(Screen::Kitchen), wait(1)}),
                               stop("level-up", {open(Screen::Kitchen), set(&ChildData::experience, 5400U)}),
                               moving(stop("soaping", {open(Screen::Bathroom), soap})),
                               stop("food-shops", {open(Screen::FoodShop, Room::Kitchen)}),
                               stop("full-plates", {shelves(FoodShopId::Organic), bananas}),
                               stop("not-enough-money",
                                    {set(&ChildData::money, 0), shelves(FoodShopId::Organic), bananas})});
    for (const auto& shop : foodShops()) {
        stops.push_back(
            stop("food-shop-" + std::to_string(static_cast<int>(shop.id) + 1), {shelves(shop.id)}));
    }
}

void addShops(std::vector<Stop>& stops) {
    const Step wardrobe = open(Screen::Wardrobe);
    const Step colours = open(Screen::Coloring);
    stops.insert(stops.end(),
                 {stop("wardrobe-choice", {wardrobe}),
                  stop("wardrobe-price", {wardrobe, tap("SecondChild.png"), tap("SkinColor_Button.png", 3)}),
                  stop("wardrobe-lock", {set(&ChildData::level, 2), wardrobe, tap("FirstChild.png"),
                                         tap("Outerwear_Button.png", 2)}),
                  stop("editor-lock", {set(&ChildData::level, 2), open(Screen::Interior, Room::Bedroom),
                                       tap("BedroomBed_Button.png", 3)}),
                  stop("editor-price", {open(Screen::Interior), tap("GardenMat_Button.png")}),
                  stop("colour-panel", {colours, tap("clothicon.png"), tap("Coloring/pink.png")})});
    for (int page = 1; page <= kColoringPageCount; ++page) {
        // Page 1 needs no tap, page 3 needs two.
        stops.push_back(stop("colours-" + std::to_string(page), {colours, tap("rarrow.png", page - 1)}));
    }
}

engine::Ref<engine::Scene> fullWell() {
    BlockWell::Stack stack;
    for (const Cell cell : stack.kCells) {
        // Leaves the last two shown rows empty and one gap in each row before them, at the column
        // row % kColumns, so that no row is complete. Halving row and column makes squares of 2 by
        // 2: rows 4 and 5 at columns 6 and 7 give 1 + (2 + 3) % 7 = 6.
        if (cell.row < BlockWell::kShownRows - 2 && cell.column != cell.row % BlockWell::kColumns)
            stack[cell] = static_cast<Block>(1 + (cell.row / 2 + cell.column / 2) % 7);
    }
    return engine::makeScene<FallingBlocks>(stack);
}

int swipesIn(MiniGame game) {
    switch (game) {
        case MiniGame::Sky:
        case MiniGame::MemoryCards: return 2;
        case MiniGame::Evade: return 3;
        case MiniGame::Slice: return 5;
        default: return 8;
    }
}

// In the others, once swiped, only the clock and a falling piece step.
Motion motionIn(MiniGame game) {
    switch (game) {
        case MiniGame::Slice:
        case MiniGame::MemoryCards:
        case MiniGame::CandyMatch:
        case MiniGame::Sky:
        case MiniGame::Evade:
        case MiniGame::Pursuers: return Motion::Moving;
        default: return Motion::Still;
    }
}

// One swipe to the left, on a board that it wins or blocks: then its banner stands until the round leaves.
Stop numbersEnding(std::string name, const NumberBoard::Tiles& tiles) {
    // The tiles are copied into the step. In the won board the drag to the left brings the first
    // two tiles together, 1024 + 1024 = 2048.
    return stop(std::move(name),
                {show([tiles] { return engine::makeScene<Numbers>(tiles); }), [](Game& game) {
                     game.drag({500, 568}, {300, 568});
                 }});
}

void addGames(std::vector<Stop>& stops) {
    const Step menu = open(Screen::GameSelection);
    // Ends the round by a payout instead of play. It waits for the game's screen first, as the tap
    // before it has only begun the change, and then for the menu to return.
    const Step finishRound = [](Game& game) {
        game.waitFor<MiniGameScreen>();
        GameOverPayout(MiniGame::Slice, 56, GameExit::ThroughLoading);
        game.waitFor<GameSelection>();
    };
    const Step paidWheel = open(Screen::PaidWheel);
    // Sets all three plates to 0, in place of the food that `dressUp` puts there.
    const Step noFood = set(&ChildData::plateFood, std::array<int, 3>{});
    // `wheel-spinning` and `wheel-prize` take the same steps, but the second waits 10 seconds
    // more, so that it shows what the spin ends on.
    stops.insert(
        stops.end(),
        {stop("game-menu", {menu}), stop("game-result", {menu, tap("Slice.png"), finishRound}),
         stop("too-tired", {set(&ChildData::energy, 0), menu, tap("Slice.png")}),
         stop("too-sleepy", {set(&ChildData::sleepState, SleepState::Asleep), menu, tap("Slice.png")}),
         stop("review-prompt", {menu, menu, menu, menu, menu}),
         stop("wheel-video", {open(Screen::VideoWheel)}),
         moving(stop("rewarded-card", {open(Screen::VideoWheel), tap("WatchForSpin.png")})),
         stop("wheel-free", {open(Screen::FreeWheel)}),
         moving(stop("wheel-spinning", {noFood, paidWheel, tap("SpinButton.png")})),
         stop("wheel-prize", {noFood, paidWheel, tap("SpinButton.png"), wait(10)}),
         stop("wheel-refusal", {set(&ChildData::crystals, 0), paidWheel, tap("SpinButton.png")}),
         stop("puzzle-choice", {show([] { return createGameScene(MiniGame::SlidePuzzle); })}),
         stop("full-well", {show(fullWell)}),
         numbersEnding("numbers-won", {{1024, 1024, 512, 256, 16, 32, 64, 128}}),
         numbersEnding("numbers-lost", {{0, 16, 32, 64, 64, 32, 16, 8, 0, 16, 32, 64, 128, 256, 512, 512}})});
    // `info` refers to an element of `kMiniGames` itself, so the closures may capture it by
    // reference and run after the loop.
    for (const MiniGameInfo& info : kMiniGames) {
        const Step teach = [&info](Game& game) {
            // The buttons are picked by number, so they must stand in the order of the MiniGame
            // values. Scrolling comes first, as the button may be out of view.
            const auto button = game.findAll("HowToPlayButton.png").at(static_cast<size_t>(info.id));
            game.scrollTo(*button);
            game.tap(*button);
        };
        // Zero taps for any game but the slide puzzle, which first asks for a picture.
        const Step choosePuzzle = tap("1/mini.png", info.id == MiniGame::SlidePuzzle ? 1 : 0);
        stops.push_back(stop(std::string("how-to-") + info.buttonName, {menu, teach}));
        stops.push_back(stop(std::string("game-") + info.buttonName,
                             {show([&info] { return createGameScene(info.id); }), choosePuzzle}));
        stops.back().swipes = swipesIn(info.id);
        stops.back().motion = motionIn(info.id);
        stops.back().miniGame = info.id;
    }
}

}  // namespace

std::vector<Stop> tour() {
    std::vector<Stop> stops;
    for (const auto add : {addMenus, addHome, addShops, addGames}) add(stops);
    return stops;
}

void dressUp() {
    childData->appearance = {{1, 3, 9, 10, 3, 3, 1, 1, 1, 1, 4, 3}};
    childData->secondAppearance = {{3, 1, 4, 3, 2, 4, 2, 2, 2, 1, 3, 2}};
    for (const WardrobeItem& item : wardrobeItems()) {
        // Written for worn and unworn items alike, so earlier purchases are cleared. In slot 3 the
        // first child wears 10 and the second 3: just the items of those codes are owned there.
        ownedFlag(item) = childData->appearance[item.slot] == item.code ||
                          childData->secondAppearance[item.slot] == item.code;
    }
    childData->plateFood = {2, 7, 13};
}

void playOn(Game& game, int nth) {
    constexpr engine::Vec2 kWays[] = {{130, 0}, {0, 130}, {-130, 0}, {0, -130}};
    // Start and direction turn at different rates, so twelve calls give twelve different swipes
    // before they repeat. For nth = 4 the swipe starts at the centre plus (0, 104) and runs by
    // (130, 0).
    const engine::Vec2 from = engine::visibleArea().centre() + kWays[nth / 3 % 4] * 0.8F;
    game.drag(from, from + kWays[nth % 4]);
    game.step(24);
}

}  // namespace harness
