/*
 * Plays the game with random touches, typing and device events. Each choice comes from the dice,
 * so the seed decides what is tried. The input methods call step between their events to let the
 * game react, and step also keeps the frame count, the current screen and its time of arrival.
 * Buttons are drawn by weight: appealOf turns the aim, the picture and the taps counted so far
 * into a number, and tapButton picks by it. A screen with too many nodes or no way out ends the
 * run with an exception.
 */
#include "robustness/monkey.h"

#include "engine/scroll_view.h"
#include "engine/text_field.h"
#include "home/rooms/room_screen.h"
#include "robustness/every_screen.h"

namespace robustness {
namespace {

using namespace engine;

constexpr int kShortestVisit = 150;     // frames, before Back is worth a thought
// That makes 10,800 frames, counted afresh in each call of struggleUntil.
constexpr int kPatience = 3 * 60 * 60;  // frames; the longest mini-game is over by then
constexpr size_t kMostNodes = 1500;     // more than any screen needs, unless it piles them up
constexpr float kAppealOfPriceTag = 8;  // beside 1 for any other new button
constexpr float kAppealOfWayOut = 30;

// Besides plain names: a blank, quotes, a very wide word, an emoji, bytes that are not valid
// UTF-8, and control characters.
constexpr const char* kTyped[] = {"Mia", "Маша",     " ",   "'); --", "WWWWWWWWWWWWWWWWWWWW",
                                  "😀",   "\xFF\xC3", "\n\t"};

bool mentions(const std::string& picture, std::initializer_list<const char*> words) {
    return std::ranges::any_of(words, [&](const char* word) { return picture.find(word) != picture.npos; });
}

// Empty for a node that is neither a live button nor a text field.
std::string controlName(const Node& node) {
    const auto* button = dynamic_cast<const Button*>(&node);
    if (button && button->enabled) return button->picture();
    return dynamic_cast<const TextField*>(&node) ? "text field" : "";
}

// Climbs to the nearest list around the node, and gives null once it reaches a node without a
// parent.
ScrollView* listOf(const Node& node) {
    auto* list = dynamic_cast<ScrollView*>(node.parent());
    return list || !node.parent() ? list : listOf(*node.parent());
}

}  // namespace

void Monkey::step(int count) {
    for (; count > 0; --count, ++frames) {
        game.step();
        // The screen starts out empty, so the first step records the opening screen too.
        if (const std::string& shown = screenName(game); shown != screen) {
            screensSeen.insert(screen = shown);
            arrivedAt = frames;
        }
    }
}

std::vector<Ref<Node>> Monkey::frontNodes() const {
    const Stage& stage = game.engine().stage;
    std::vector<Ref<Node>> nodes;
    (stage.dialog() ? stage.dialog() : stage.scene())->gatherVisible(nodes);
    if (nodes.size() > kMostNodes) throw std::runtime_error(screen + " piles up nodes");
    return nodes;
}

// Half of the points aim at the centre of a visible node. If that centre lies outside the visible
// area, the random point takes its place.
Vec2 Monkey::anyPoint() {
    const Rect visible = game.engine().visibleArea();
    const Vec2 anywhere = visible.at({dice.fraction(), dice.fraction()});
    const Vec2 onSomething = dice.pick(frontNodes())->worldBox().centre();
    return dice.oneIn(2) && visible.contains(onSomething) ? onSomething : anywhere;
}

float Monkey::appealOf(const Node& node, Aim aim) {
    const std::string name = controlName(node);
    if (name.empty()) return 0;
    // A button out of sight still counts if it is in a list, because tapButton scrolls to it
    // first.
    if (!listOf(node) && !game.engine().visibleArea().contains(node.worldBox().centre())) return 0;
    const bool leadsBack = mentions(name, {"Back_Button"});
    // Other buttons keep a weight of 1, as one of them may have to be tapped before the way out
    // appears. Beside ten of them, a way out is chosen 30 times in 40.
    if (aim == Aim::Leave) return leadsBack || mentions(name, {"Done", "Ok"}) ? kAppealOfWayOut : 1;
    if (leadsBack && (aim == Aim::Stay || frames - arrivedAt < kShortestVisit)) return 0;
    // Each tap lowers the weight: a price tag tapped three times has 8 / 4 = 2, still twice that
    // of a new plain button.
    return (mentions(name, {"ShopUI/", "buy"}) ? kAppealOfPriceTag : 1) / float(1 + taps[name]);
}

void Monkey::tapAt(Vec2 point) {
    game.engine().touches.press(point);
    step(dice.pick({0, 1, 1, 4}));
    game.engine().touches.release(point);
    step(dice.pick({0, 1, 2, 2, 8}));
}

void Monkey::tapButton(Aim aim) {
    Ref<Node> chosen;
    float total = 0;
    for (const Ref<Node>& node : frontNodes()) {
        const float appeal = appealOf(*node, aim);
        total += appeal;
        // Draws by weight in a single pass, since each node replaces the earlier choice with the
        // chance appeal / total. With weights 1 and 3, the second wins 3 times in 4 and the first
        // stays otherwise.
        if (appeal > 0 && dice.fraction() * total <= appeal) chosen = node;
    }
    if (!chosen) return tapAt(anyPoint());

    ++taps[controlName(*chosen)];
    if (ScrollView* list = listOf(*chosen)) {
        // Positive when the button lies below the middle of the list. With the list's centre at y
        // 300 and the button's at 100, the offset grows by 200, within the range of the list.
        const float below = list->worldBox().centre().y - chosen->worldBox().centre().y;
        list->setOffset(std::clamp(list->offset() + below, 0.0F, list->range()));
    }
    // The box is read again here, because scrolling has moved the button.
    tapAt(chosen->worldBox().centre());
    if (dynamic_cast<TextField*>(chosen.get())) type();
}

// Each branch ends the touch that drag began. One in 16 is cancelled, and one in 16 is released
// only after a time away with the finger still down.
void Monkey::finishTouch(Vec2 point) {
    TouchDispatcher& touches = game.engine().touches;
    switch (dice.below(16)) {
        case 0: touches.cancel(); break;
        case 1: game.stayAway(); [[fallthrough]];
        default: touches.release(point);
    }
    step();
}

// A mouse that is held down can also be dragged out of the window.
void Monkey::drag() {
    Vec2 finger = anyPoint();
    game.engine().touches.press(finger);
    step(dice.below(2));
    for (int strokes = dice.pick({1, 1, 1, 4}); strokes > 0; --strokes) {
        const Vec2 flick = dice.pick<Vec2>({{1, 0}, {-1, 0}, {0, 1}, {0, -1}});
        // The longest flick may carry the finger far outside the visible area.
        const Vec2 way = dice.oneIn(2) ? anyPoint() - finger : flick * dice.pick<float>({70, 200, 2000});
        const int moves = dice.pick({1, 3, 6, 20});
        for (int move = 0; move < moves; ++move) {
            // The way is split evenly over the moves, one a frame: 200 in 20 moves is 10 a frame.
            game.engine().touches.move(finger += way * (1 / float(moves)));
            step();
        }
    }
    finishTouch(finger);
}

void Monkey::type() {
    Keyboard& keyboard = game.engine().keyboard;
    for (int erased = dice.pick({0, 0, 1, 20}); erased > 0; --erased) keyboard.backspace();
    keyboard.type(dice.pick(kTyped));
    if (dice.oneIn(2)) keyboard.detach();
    step();
}

// Of 100 rolls, 45 tap a button, 25 tap a point, 20 drag and 2 type. Two more turn the wheel and
// then share the pause of the last six.
void Monkey::touch() {
    const int roll = dice.below(100);
    if (roll < 45) return tapButton(Aim::Explore);
    if (roll < 70) return tapAt(anyPoint());
    if (roll < 90) return drag();
    if (roll < 92) return type();
    if (roll < 94) {
        const Vec2 point = anyPoint();
        game.engine().touches.wheel(point, dice.pick<float>({-40, -1, 0.1F, 3}));
    }
    step(dice.pick({1, 15, 40, 130}));
}

void Monkey::browse() {
    tapButton(Aim::Stay);
}

void Monkey::jumpClock() {
    constexpr double kDay = mivu::kSecondsPerDay;
    // Day 365 begins the next year, so this is three seconds before New Year.
    const double lastSecondsOfYear = harness::FakeClock::at(365, 0, 0, -3);
    const double by = dice.pick<double>({1, 90, 3600, kDay, 8 * kDay, 400 * kDay});
    // Jumps forward are twice as likely as jumps back.
    game.clock.seconds = dice.oneIn(5) ? lastSecondsOfYear : game.clock.seconds + dice.pick({by, by, -by});
}

void Monkey::disturb() {
    const int roll = dice.below(12);
    if (roll < 3) return jumpClock();
    if (roll == 3) return game.killAndRestart();
    game.background();
    // The clock may also jump while the game is in the background, before it restarts or returns.
    if (dice.oneIn(2)) jumpClock();
    roll == 4 ? game.restart() : game.foreground();
}

void Monkey::struggleUntil(const std::function<bool()>& isOut) {
    // The condition is tested before the first touch, so goHome does nothing when a room is
    // already showing.
    for (const int start = frames; !isOut(); step(2)) {
        if (frames - start > kPatience) throw std::runtime_error(screen + " is a dead end");
        dice.oneIn(8) ? drag() : tapButton(Aim::Leave);
    }
}

void Monkey::leaveScreen() {
    struggleUntil([this, left = screenName(game)] { return screenName(game) != left; });
}

void Monkey::goHome() {
    struggleUntil([this] { return game.screen<mivu::RoomScreen>() != nullptr; });
}

}  // namespace robustness
