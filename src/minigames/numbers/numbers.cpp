#include "minigames/numbers/numbers.h"

#include "engine/action.h"
#include "engine/services.h"
#include "minigames/backdrop.h"

namespace mivu {
namespace {

using namespace engine;

constexpr int kSeconds = 301;
constexpr double kBannerSeconds = 2;
constexpr double kSlideSeconds = 0.1;
constexpr double kPulseSeconds = 0.1;
constexpr double kGrowSeconds = 0.3;
constexpr float kPulseScale = 1.2F;
constexpr int kShortestSwipe = 6;

constexpr float kSideMargins = 20;
constexpr float kBoardInset = 12;
constexpr float kCardGap = 5;
constexpr float kTraySide = 768;

// The board is as wide as the screen, and stands a sixth of the way up.
GridLayout boardLayout() {
    const Rect view = visibleArea();
    // On a view 768 wide, (768 - 20) / 4 gives a pitch of 187. The cards are then 182 wide, and
    // the first centre lies 12 + 91 = 103 from the left edge.
    const float pitch = std::trunc((view.size.width - kSideMargins) / NumberBoard::kSide);
    const float halfCard = (pitch - kCardGap) / 2;
    const Vec2 corner{view.left() + kBoardInset, view.size.height / 6 + kBoardInset};
    return {corner + Vec2{halfCard, halfCard}, pitch};
}

// On a wide screen the board reaches up past the usual place of the score and the clock.
Readout aboveBoard(Readout readout) {
    const float boardTop = boardLayout().areaOf(NumberBoard::Tiles::kCells.back()).top();
    // Only ever raises the readout; where the board is low enough, the usual place stands.
    readout.position.y = std::max(readout.position.y, boardTop + kBoardInset);
    return readout;
}

std::optional<Direction> swipeAlong(Vec2 way) {
    // Fractions are dropped, so a move of 5.9 counts as 5 and is too short. A way of (-30, 10)
    // reads as Left, and an even (10, 10) goes to the vertical and reads as Up.
    const int dx = static_cast<int>(way.x);
    const int dy = static_cast<int>(way.y);
    if (std::max(std::abs(dx), std::abs(dy)) < kShortestSwipe) return std::nullopt;
    if (std::abs(dx) > std::abs(dy)) return dx < 0 ? Direction::Left : Direction::Right;
    return dy < 0 ? Direction::Down : Direction::Up;
}

}  // namespace

Ref<Scene> Numbers::createScene() {
    return makeScene<Numbers>();
}

Numbers::Numbers(const NumberBoard::Tiles& tiles)
    : MiniGameScreen(MiniGame::Numbers), board(randomNumbers(), tiles) {}

void Numbers::init() {
    addGarden(*this);
    addChildrenOnLawn(*this);
    // Comes before the first tiles, because randomCreateCard writes to the cards made here.
    createCardArr();
    randomCreateCard();
    randomCreateCard();
    addBackButton(BackSpot::Bottom);
    showScore(aboveBoard(scoreReadout()));
    startClock(kSeconds, aboveBoard(clockReadout(kWhite)));
}

void Numbers::createCardArr() {
    const GridLayout layout = boardLayout();
    const float side = layout.pitch - kCardGap;
    const Vec2 middle =
        (layout.centreOf(Cards::kCells.front()) + layout.centreOf(Cards::kCells.back())) * 0.5F;
    addChildAt(Sprite::create("AdditionalGames/Numbers/Tray.png"), middle)->scale =
        visibleArea().size.width / kTraySide;
    for (Cell cell : Cards::kCells) {
        cards[cell] = addChildAt(CardSprite::createCard(side), layout.centreOf(cell));
        cards[cell]->setNumber(board.at(cell));
    }
    for (Ref<CardSprite>& card : slideCards.values) {
        card = addChild(CardSprite::createCard(side));
        card->visible = false;
    }
}

bool Numbers::onTouchBegan(Vec2 point) {
    touchStart = point;
    return true;
}

void Numbers::onTouchEnded(Vec2 point) {
    if (const auto direction = swipeAlong(point - touchStart)) onSwipe(*direction);
}

void Numbers::onSwipe(Direction direction) {
    const std::vector<NumberBoard::Slide> slides = board.slide(direction);
    // A swipe that moves nothing must stop here: it earns no new tile, and on a full board addTile
    // would find no place for one.
    if (slides.empty()) return;
    for (const NumberBoard::Slide& slide : slides) animate(slide);
    setScore(board.score());
    // The win is tested first, so a slide that both wins and leaves the board stuck counts as won.
    // The stuck test has to follow the new tile, which may fill the last empty cell.
    checkGameWin();
    randomCreateCard();
    checkGameOver();
}

void Numbers::animate(const NumberBoard::Slide& slide) {
    const auto [from, to] = slide.move;
    // The board already holds the end of the whole slide, so both cards jump straight to it. The
    // starting cell may even show a tile that followed into it.
    cards[from]->setNumber(board.at(from));
    cards[to]->setNumber(board.at(to));
    if (slide.merges)
        cards[to]->runAction(sequence({scaleTo(kPulseSeconds, kPulseScale), scaleTo(kPulseSeconds, 1)}));

    CardSprite& standIn = *slideCards[from];
    // Carries the number from before the merge: two 2s that meet travel as 2 while the card at the
    // target already reads 4.
    standIn.setNumber(slide.number);
    standIn.position = cards[from]->position;
    standIn.visible = true;
    standIn.stopAllActions();
    standIn.runAction(sequence({moveTo(kSlideSeconds, cards[to]->position), hide()}));
}

void Numbers::randomCreateCard() {
    const Cell cell = board.addTile();
    cards[cell]->setNumber(board.at(cell));
    cards[cell]->scale = 0;
    cards[cell]->runAction(scaleTo(kGrowSeconds, 1));
}

void Numbers::checkGameWin() {
    if (board.isWon()) announceEnd("AdditionalGames/Numbers/YouWon.png");
}

void Numbers::checkGameOver() {
    if (board.isStuck()) announceEnd("AdditionalGames/Numbers/GameOver.png");
}

// Play goes on under the banner, but only the first outcome counts.
void Numbers::announceEnd(const char* picture) {
    if (banner) return;
    banner = addChildAt(Sprite::create(picture), visibleArea().centre());
    // If the clock runs out while the banner is up, the round is still paid once, as gameOver acts
    // only on its first call.
    after(kBannerSeconds, [this] { gameOver(); });
}

}  // namespace mivu
