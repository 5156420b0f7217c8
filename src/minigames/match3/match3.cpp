/*
 * Plays a board of candies by swapping neighbours, with one sprite for each candy. update() notes
 * a swipe's direction, and the swap happens when the finger lifts. RemoveSquares() runs at a fixed
 * interval: on a full board it clears lines and judges the last swap, and each pass then makes one
 * refill step. Board and sprites have to change together, and touchAvailable blocks swaps while
 * the board is moving.
 */
#include "minigames/match3/match3.h"

#include <utility>

#include "engine/action.h"
#include "engine/services.h"
#include "engine/sprite.h"
#include "minigames/backdrop.h"

namespace mivu {
namespace {

using namespace engine;

constexpr int kSeconds = 61;
// Cell {4, 4} is centred on {172 + 4 * 106, 356 + 4 * 106} = {596, 780}.
constexpr GridLayout kLayout{{172, 356}, 106};
constexpr double kSwipeShare = 0.05;
constexpr double kPassInterval = 0.2;
constexpr double kSwapSeconds = 0.2;
// Longer than the swap's 0.2 s, so both squares have arrived before the board is checked.
constexpr double kPauseAfterSwap = 0.3;
// Shorter than the pass interval, so a square has landed before the next refill step moves it
// again.
constexpr double kDropSeconds = 0.1;

std::string picture(Candy candy) {
    constexpr const char* kNames[] = {"Green", "LightBlue", "Pink", "Yellow"};
    // Must not be called with None, which would index before the first name.
    return std::string("AdditionalGames/Match3/") + kNames[static_cast<int>(candy) - 1] + ".png";
}

}  // namespace

Ref<Scene> Match3::createScene() {
    return makeScene<Match3>();
}

Match3::Match3() : MiniGameScreen(MiniGame::CandyMatch), board(randomNumbers()) {}

void Match3::init() {
    addGarden(*this);
    addBoardWithChildren(*this);
    StartGame();
    addBackButton(BackSpot::Bottom);
    showScore();
    startClock(kSeconds, clockReadout(kClockGreen));
    scheduleUpdate();
}

void Match3::StartGame() {
    for (Cell cell : squareSprites.kCells) addSquare(cell, cell);
    // Lines already on the random board are cleared by the first pass and score like others.
    schedule(&Match3::RemoveSquares, kPassInterval);
}

void Match3::update(float /*seconds*/) {
    if (!touchAvailable) return;
    // An empty answer leaves the stored direction alone, so it lasts until the finger lifts.
    if (const auto direction = swipe.take(kSwipeShare)) swipeDirection = direction;
}

bool Match3::onTouchBegan(Vec2 point) {
    swipe.begin(point);
    swipeDirection.reset();
    return true;
}

// A swipe that could not be carried out when its finger lifted is dropped: a later tap never carries it out.
void Match3::onTouchEnded(Vec2 /*point*/) {
    swipe.end();
    // Empties the stored direction even if the next line returns.
    const auto direction = std::exchange(swipeDirection, std::nullopt);
    if (!touchAvailable) return;
    GetActiveSquare();
    MoveActiveSquare(direction);
}

// A touch beside the board leaves the active square as it was.
void Match3::GetActiveSquare() {
    for (Cell cell : squareSprites.kCells) {
        // Goes by where the touch began, so a swipe moves the square it started on, not the one it
        // ended over.
        if (kLayout.areaOf(cell).contains(swipe.origin())) activeSquare = cell;
    }
}

void Match3::MoveActiveSquare(std::optional<Direction> direction) {
    if (!direction || !squareSprites.contains(activeSquare.towards(*direction))) return;

    uncheckedSwap = {activeSquare, activeSquare.towards(*direction)};
    swapSquares(*uncheckedSwap);
    touchAvailable = false;
    // The passes stop for the length of the glide, or one could judge the swap while the squares
    // are still moving.
    unschedule(&Match3::RemoveSquares);
    scheduleOnce(&Match3::FixPositions, kPauseAfterSwap);
}

void Match3::FixPositions() {
    schedule(&Match3::RemoveSquares, kPassInterval);
}

void Match3::RemoveSquares() {
    if (board.isFull()) {
        const CandyBoard::Clearing clearing = board.clearLines();
        addScore(clearing.points);
        for (Cell cell : clearing.cells) discard(squareSprites[cell]);

        // Taken out on the first full pass, so a swap is judged once. Otherwise a later pass that
        // finds no line would undo a swap that had scored.
        const auto swap = std::exchange(uncheckedSwap, std::nullopt);
        if (swap && clearing.cells.empty()) {
            swapSquares(*swap);
            // The board is still full after the swap back, so without this the last line would let
            // touches in during the glide.
            inputMayResume = false;
            scheduleOnce(&Match3::MoveBack, kPauseAfterSwap);
        }
    }
    AddSquares();
    touchAvailable = board.isFull() && inputMayResume;
}

void Match3::AddSquares() {
    for (const auto [from, to] : board.refillStep()) {
        // A source off the board is the row above it: the new square is created there and glides
        // in. There is at most one drop in a column, so no drop depends on another in the list.
        if (squareSprites.contains(from))
            squareSprites[to] = std::move(squareSprites[from]);
        else
            addSquare(to, from);
        glideHome(to, kDropSeconds);
    }
}

void Match3::addSquare(Cell cell, Cell shownAt) {
    squareSprites[cell] = addChildAt(Sprite::create(picture(board.at(cell))), kLayout.centreOf(shownAt));
}

void Match3::swapSquares(CellMove move) {
    board.swap(move);
    // The sprites trade cells first, so each glideHome() finds the square that now belongs there.
    std::swap(squareSprites[move.from], squareSprites[move.to]);
    glideHome(move.from, kSwapSeconds);
    glideHome(move.to, kSwapSeconds);
}

void Match3::glideHome(Cell cell, double seconds) {
    // A square may be swapped while it is still dropping, and the two moves would add up.
    squareSprites[cell]->stopAllActions();
    squareSprites[cell]->runAction(moveTo(seconds, kLayout.centreOf(cell)));
}

}  // namespace mivu
