/*
 * Offers four pictures and then plays a sliding puzzle with the chosen one. PuzzleBoard holds the
 * rules and the positions, while tiles holds the matching sprites, and both must change together
 * on each slide. Frame updates begin only after a picture is chosen; from then on they look for a
 * win and turn swipes into slides. A finished puzzle marks its picture as solved, and the score is
 * the number of pictures solved so far.
 */
#include "minigames/slide_puzzle/slide_puzzle.h"

#include "engine/action.h"
#include "engine/services.h"
#include "minigames/backdrop.h"
#include "minigames/menu/game_selection.h"
#include "state/child_data.h"

namespace mivu {
namespace {

using namespace engine;

constexpr GridLayout kLayout{{184, 214}, 200};
constexpr Vec2 kBoardCentre = kLayout.centreOf({1, 1});
constexpr Vec2 kModelCentre{384, 884};
constexpr Vec2 kChoiceCentre{384, 506};
constexpr Vec2 kThumbnailCentres[] = {{544, 661}, {224, 661}, {224, 351}, {544, 351}};
constexpr float kThumbnailScale = 0.8F;
constexpr int kPictureZ = 9;
constexpr int kFrameZ = 10;

constexpr double kSwipeShare = 0.05;
constexpr double kSlideSeconds = 0.2;
// Longer than kSlideSeconds, so a tile has reached its cell before another can move.
constexpr double kPauseAfterSlide = 0.3;

std::string asset(const std::string& name) {
    return "AdditionalGames/SlidePuzzle/" + name + ".png";
}

std::string asset(int picture, const std::string& name) {
    return asset(std::to_string(picture) + "/" + name);
}

}  // namespace

Ref<Scene> SlidePuzzle::createScene() {
    return makeScene<SlidePuzzle>();
}

SlidePuzzle::SlidePuzzle() : MiniGameScreen(MiniGame::SlidePuzzle), board(randomNumbers()) {}

void SlidePuzzle::init() {
    addGarden(*this);
    addChildrenOnLawn(*this);
    addBackButton(BackSpot::Bottom);
    offerPictures();
}

// Only a finished picture pays.
void SlidePuzzle::onBack() {
    replaceScene(GameSelection::createScene());
}

void SlidePuzzle::offerPictures() {
    choice.push_back(addChildAt(Sprite::create(asset("Tray")), kChoiceCentre));
    for (int number = 1; Vec2 centre : kThumbnailCentres) {
        const auto thumbnail = addChildAt(Button::create(asset(number, "mini")), centre, kPictureZ);
        thumbnail->scale = kThumbnailScale;
        thumbnail->addChildAt(Sprite::create(asset("miniFrame")), thumbnail->size.centre(), kFrameZ);
        // The number is captured by value, so each button keeps its own while the loop counts on.
        thumbnail->onTap = [this, number] { choosePicture(number); };
        choice.push_back(thumbnail);
        ++number;
    }
}

void SlidePuzzle::choosePicture(int number) {
    // Must be set before any piece is added, because the asset paths are built from it.
    picture = number;
    for (Ref<Node>& part : choice) discard(part);

    addChildAt(Sprite::create(asset("Panel")), kBoardCentre, kPictureZ);
    for (Cell cell : tiles.kCells) {
        // The cell of the gap keeps an empty entry in tiles.
        if (board.at(cell) != PuzzleBoard::kGap) addPiece(board.at(cell), cell);
    }
    addChildAt(Sprite::create(asset("Frame")), kBoardCentre, kFrameZ);
    addChildAt(Sprite::create(asset(picture, "mini")), kModelCentre, kPictureZ);
    addChildAt(Sprite::create(asset("miniFrame")), kModelCentre, kFrameZ);
    scheduleUpdate();
}

void SlidePuzzle::addPiece(int piece, Cell cell) {
    tiles[cell] =
        addChildAt(Sprite::create(asset(picture, std::to_string(piece))), kLayout.centreOf(cell), kPictureZ);
}

bool SlidePuzzle::onTouchBegan(Vec2 point) {
    swipe.begin(point);
    return true;
}

void SlidePuzzle::update(float /*seconds*/) {
    checkWin();
    // The swipe is left untaken while a tile is moving.
    if (moving || isOver()) return;
    const auto direction = swipe.take(kSwipeShare);
    if (!direction) return;
    for (Cell cell : tiles.kCells) {
        // The tile is chosen by where the swipe began, not by where the finger is now. A swipe
        // that began on the gap moves nothing, as the board finds no second gap beside it.
        if (kLayout.areaOf(cell).contains(swipe.origin())) slide(cell, *direction);
    }
}

void SlidePuzzle::slide(Cell cell, Direction direction) {
    if (!board.slide(cell, direction)) return;
    const Cell target = cell.towards(direction);
    // The target held the gap's empty entry, which now passes to the cell the tile has left.
    std::swap(tiles[cell], tiles[target]);
    tiles[target]->runAction(moveTo(kSlideSeconds, kLayout.centreOf(target)));
    moving = true;
    scheduleOnce(&SlidePuzzle::isMovingFalse, kPauseAfterSlide);
}

void SlidePuzzle::checkWin() {
    if (!board.isSolved()) return;
    // With the other eight pieces home, the gap is at the missing corner, so the last piece fits
    // there.
    addPiece(board.missingPiece(), PuzzleBoard::homeOf(board.missingPiece()));
    auto& solved = childData->slidePuzzlePictureSolved;
    solved[static_cast<size_t>(picture - 1)] = true;
    // Solving a picture again adds nothing: with pictures 1 and 3 solved the score is 2, however
    // often each was finished.
    setScore(static_cast<int>(std::ranges::count(solved, true)));
    gameOver(GameExit::StraightToMenu);
}

}  // namespace mivu
