/*
 * Shows the well as a fixed set of sprites and turns buttons, touches and a timer into moves on
 * it. The rules stay in the well: each button move and each timed fall changes it first, and
 * drawGrid() then copies its state to the sprites. Holding the drop area does not move the piece
 * itself but reschedules moveTile() at a shorter interval.
 */
#include "minigames/falling_blocks/falling_blocks.h"

#include "engine/services.h"
#include "minigames/backdrop.h"

namespace mivu {
namespace {

using namespace engine;

constexpr int kSeconds = 300;
constexpr int kPointsPerRow = 7;
constexpr double kFallInterval = 0.5;
constexpr double kDropInterval = 0.09;
constexpr float kHeldDropScale = 1.1F;

// The far corner cell {9, 19} is centred on {132 + 9 * 40, 188 + 19 * 40} = {492, 948}. The middle
// between it and the first centre is kWellCentre, so a change here has to be matched there.
constexpr GridLayout kLayout{{132, 188}, 40};
constexpr Vec2 kWellCentre{312, 568};
constexpr Rect kDropArea = Rect::around({596, 368}, {128, 128});
constexpr int kCellZ = 1;
constexpr int kTowerZ = 2;
constexpr int kControlZ = 3;
constexpr int kReadoutZ = 10000;
// On the lawn before the tower, between the well and the edge of the narrowest screen, and between Drop above
// and Move Right below.
constexpr SmallChildren kChildrenByTheTower{
    .first = {588, 138}, .second = {642, 138}, .scale = 0.25F, .z = kTowerZ};

std::string picture(const std::string& name) {
    return "AdditionalGames/FallingBlocks/" + name + ".png";
}

std::string picture(Block block) {
    // The enum's number is the file name, so reordering Block would change which picture a piece
    // gets.
    return picture(std::to_string(static_cast<int>(block)));
}

}  // namespace

Ref<Scene> FallingBlocks::createScene() {
    return makeScene<FallingBlocks>();
}

FallingBlocks::FallingBlocks(const BlockWell::Stack& stack)
    : MiniGameScreen(MiniGame::FallingBlocks), well(randomNumbers(), stack) {}

void FallingBlocks::init() {
    addGarden(*this);
    addChildAt(Sprite::create(picture("Panel")), kWellCentre);
    for (Cell cell : cellSprites.kCells)
        cellSprites[cell] = addChildAt(Sprite::create(picture(Block::I)), kLayout.centreOf(cell), kCellZ);
    addChildAt(Sprite::create(picture("Background")), {384, 568}, kTowerZ);
    addSmallChildrenAt(*this, kChildrenByTheTower);
    addChildAt(Sprite::create(picture("Frame")), kWellCentre, kControlZ);

    addControl("MoveLeft", {232, 93}, [this] { well.shift(Direction::Left); });
    addControl("MoveRight", {524, 93}, [this] { well.shift(Direction::Right); });
    addControl("Rotate", {596, 624}, [this] { well.rotate(); });
    dropButton = addChildAt(Sprite::create(picture("Drop")), kDropArea.centre(), kControlZ);
    addBackButton(BackSpot::TopRight);

    showScore({.style = readoutStyle(kScoreOrange), .position = {192, 1035}, .z = kReadoutZ});
    schedule(&FallingBlocks::moveTile, kFallInterval);
    startClock(kSeconds, {.style = readoutStyle(kWhite), .position = {392, 1035}, .z = kReadoutZ});
    showTimeLeft();
    drawGrid();
}

void FallingBlocks::addControl(const char* name, Vec2 at, std::function<void()> move) {
    // Redrawing here shows the move at once instead of at the next fall. A move without room
    // leaves the well as it was.
    addChildAt(Button::create(picture(name)), at, kControlZ)->onPress = [this, move = std::move(move)] {
        move();
        drawGrid();
    };
}

bool FallingBlocks::onTouchBegan(Vec2 point) {
    // Pressing and sliding share one test, so a finger that slides onto the drop area starts the
    // fast fall, and one that slides off ends it.
    onTouchMoved(point);
    return true;
}

void FallingBlocks::onTouchMoved(Vec2 point) {
    holdDrop(kDropArea.contains(point));
}

void FallingBlocks::holdDrop(bool held) {
    dropButton->scale = held ? kHeldDropScale : 1;
    // A finger may still move or lift after the game has ended, and that must not schedule the
    // fall again.
    if (!isOver()) schedule(&FallingBlocks::moveTile, held ? kDropInterval : kFallInterval);
}

void FallingBlocks::moveTile() {
    // Most falls clear nothing and add 0; two rows at once add 2 * 7 = 14.
    addScore(well.fall() * kPointsPerRow);
    drawGrid();
    // Comes after drawing, so the piece that ended the game is shown where it settled.
    if (well.isFull()) gameOver();
}

void FallingBlocks::drawGrid() {
    for (Cell cell : cellSprites.kCells) {
        const Block block = well.at(cell);
        cellSprites[cell]->visible = block != Block::None;
        if (block != Block::None) cellSprites[cell]->setPicture(picture(block));
    }
}

}  // namespace mivu
