/*
 * Gives a mini-game its score, clock, back button and ending. The score and clock labels exist
 * only once showScore or startClock has made them, so a game may leave either out. The clock's
 * last tick and, by default, the back button both lead to gameOver, which stops the timed steps
 * and pays once.
 */
#include "minigames/mini_game_screen.h"

#include <utility>

#include "engine/services.h"
#include "state/text.h"

namespace mivu {
namespace {

constexpr float kReadoutSize = 72;
constexpr double kReadoutHeight = 0.75;
constexpr int kClockZ = 4;
constexpr int kBackButtonZ = 1000;
constexpr int kLoneScoreZ = 10000;

}  // namespace

engine::TextStyle readoutStyle(engine::Colour colour) {
    // The outline keeps the figures readable on whatever scenery the player has bought.
    const engine::Colour outline = colour == engine::kWhite ? kInk : engine::kWhite;
    return {kCooperFont, kReadoutSize, colour, outline, 4};
}

Readout scoreReadout(engine::Colour colour, int z) {
    // The anchor puts 70% of the label to the left of its point, so a longer score grows mostly
    // towards the screen's edge. The clock mirrors this with 0.3.
    return {readoutStyle(colour), engine::visibleArea().at({1.0 / 6, kReadoutHeight}), {0.7, 0}, z};
}

Readout clockReadout(engine::Colour colour) {
    return {readoutStyle(colour), engine::visibleArea().at({5.0 / 6, kReadoutHeight}), {0.3, 0}, kClockZ};
}

Readout loneScoreReadout() {
    const engine::Rect view = engine::visibleArea();
    engine::TextStyle style = readoutStyle(engine::kWhite);
    style.font = kMarkerFont;
    style.size = view.size.height / 10;
    return {.style = style, .position = view.at({0.5, kReadoutHeight}), .z = kLoneScoreZ};
}

MiniGameScreen::MiniGameScreen(MiniGame game) : game(game) {
    engine::seedRandomFromClock();
}

void MiniGameScreen::setScore(int score) {
    if (over) return;
    // The raw value is kept and only the text is held at zero: from -2, a gain of 3 shows 1, not
    // 3.
    points = score;
    if (scoreLabel) scoreLabel->setText(std::to_string(std::max(points, 0)));
}

void MiniGameScreen::showScore(const Readout& readout) {
    scoreLabel = addReadout(readout);
    setScore(points);
}

void MiniGameScreen::startClock(int seconds, const Readout& readout) {
    timeLeft = seconds;
    timeLabel = addReadout(readout);
    // The first tick comes a second later, so a clock started with 61 first shows 60.
    schedule(&MiniGameScreen::Timer, 1);
}

void MiniGameScreen::showTimeLeft() {
    timeLabel->setText(std::to_string(timeLeft));
}

void MiniGameScreen::Timer() {
    --timeLeft;
    showTimeLeft();
    // Only an exact 0 ends the game, so startClock needs at least 1.
    if (timeLeft == 0) gameOver();
}

void MiniGameScreen::addBackButton(BackSpot spot) {
    addChild(makeBackButton(spot), kBackButtonZ)->onTap = [this] { onBack(); };
}

void MiniGameScreen::gameOver(GameExit exit) {
    if (std::exchange(over, true)) return;
    unscheduleAll();
    GameOverPayout(game, std::max(points, 0), exit);
}

engine::Ref<engine::Label> MiniGameScreen::addReadout(const Readout& readout) {
    auto label = addChildAt(engine::Label::create("", readout.style), readout.position, readout.z);
    label->anchor = readout.anchor;
    return label;
}

}  // namespace mivu
