/*
 * Keeps one sprite for each square, in the order of board.squares(), so that the index of a tapped
 * sprite also names its square on the board. A touch is noted by tap and acted on in update(),
 * where a solved board is scored and replaced first. DrawSquares() has to follow each deal(),
 * because the new board may have another size.
 */
#include "minigames/color_squares/color_squares.h"

#include "engine/services.h"
#include "minigames/backdrop.h"

namespace mivu {
namespace {

using namespace engine;

constexpr int kSeconds = 51;
constexpr Size kSquareReach{80, 80};

struct Layout {
    int columnX[4];
    int rowY[4];
};

// By side, from the smallest.
constexpr Layout kLayouts[] = {
    {{324, 445}, {625, 511}},
    {{263, 384, 505}, {680, 568, 456}},
    {{190, 315, 453, 591}, {765, 635, 499, 378}},
};

std::string picture(SquareColor color) {
    // The colours must count from 1 in the order of these names, hence the - 1 below.
    constexpr const char* kNames[] = {"Purple", "Green", "Red", "Yellow", "Orange"};
    return std::string("AdditionalGames/ColorSquares/") + kNames[static_cast<int>(color) - 1] + ".png";
}

}  // namespace

Ref<Scene> ColorSquares::createScene() {
    return makeScene<ColorSquares>();
}

ColorSquares::ColorSquares() : MiniGameScreen(MiniGame::ColorTap), board(randomNumbers()) {}

void ColorSquares::init() {
    addGarden(*this);
    addBoardWithChildren(*this);
    DrawSquares();
    addBackButton(BackSpot::Bottom);
    showScore();
    startClock(kSeconds, clockReadout(kClockGreen));
    scheduleUpdate();
}

void ColorSquares::update(float /*seconds*/) {
    // Before the tap, so that a solved board is seen for a frame.
    if (board.isSolved()) {
        // Points depend on the size of the board, which deal() changes, so they are added first.
        addScore(board.points());
        board.deal();
        DrawSquares();
    }
    if (const auto square = tap.take(squares, kSquareReach)) ChangeColor(*square);
}

bool ColorSquares::onTouchBegan(Vec2 point) {
    tap.begin(point);
    return true;
}

void ColorSquares::DrawSquares() {
    for (const auto& square : squares) removeChild(square);
    squares.clear();

    const int side = board.side();
    const Layout& layout = kLayouts[side - SquareBoard::kSmallestSide];
    for (int index = 0; SquareColor color : board.squares()) {
        // Squares run row by row: with side 3, index 5 is column 2 of row 1, at {505, 568}.
        const Vec2 centre{layout.columnX[index % side], layout.rowY[index / side]};
        squares.push_back(addChildAt(Sprite::create(picture(color)), centre));
        ++index;
    }
}

void ColorSquares::ChangeColor(size_t square) {
    board.flip(square);
    squares[square]->setPicture(picture(board.squares()[square]));
}

}  // namespace mivu
