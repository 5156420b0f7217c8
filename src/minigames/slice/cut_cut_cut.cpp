/*
 * Throws waves of pieces along parabolas and cuts those that the finger touches. One timer throws
 * the waves and clears away what has fallen, another turns the cuts of the last second into a
 * combo, and update keeps the score from staying below zero. fruitSprites holds just the pieces
 * that can still be cut: throwFruit adds to it, and a cut or a fall takes them out. Halves, stains
 * and smoke are never entered there and remove themselves.
 */
#include "minigames/slice/cut_cut_cut.h"

#include <numbers>
#include <utility>

#include "engine/services.h"
#include "engine/sprite.h"
#include "minigames/slice/parabola_action.h"
#include "state/sound.h"

namespace mivu {
namespace {

using namespace engine;

constexpr const char* kThrowSound = "AdditionalGames/Slice/throw.mp3";
constexpr const char* kSplatterSound = "AdditionalGames/Slice/splatter.mp3";
constexpr const char* kBoomSound = "AdditionalGames/Slice/boom.mp3";

constexpr const char* kTrails[] = {"motion.png",  "motion1.png", "motion2.png",
                                   "motion3.png", "motion4.png", "motion5.png"};
constexpr MotionStreak::Style kTrailStyle{
    .fadeSeconds = 0.15F, .minSegment = 1, .width = 15, .colour = kWhite};

constexpr int kSeconds = 46;
constexpr double kWaveInterval = 2.1;
constexpr int kLargestWave = 4;
constexpr float kPieceScale = 1.5F;
// Throws start in a band this share of the width wide, as far from the left edge.
constexpr float kThrowWidthFraction = 0.4F;
constexpr double kTurnSeconds = 3;
constexpr double kFlightSeconds = 14;

constexpr double kHalfFallSeconds = 1;
constexpr float kHalfSpread = 50;
constexpr double kStainSeconds = 5;
constexpr double kFlashSeconds = 2;

constexpr double kComboWindow = 1;
constexpr int kSmallestCombo = 2;
constexpr int kLargestCombo = 4;
constexpr float kComboScale = 0.5F;
constexpr float kComboBelowTop = 200;

constexpr int kBackgroundZ = -1;
constexpr int kOverFruitZ = 1;

namespace ToolFunc {

// The slope of the line through two points, from -90 to 90 degrees.
float getRotaAngle(Vec2 a, Vec2 b) {
    // Avoids a division by zero, and also covers two equal points. The direction of the swipe does
    // not matter: (0,0) to (10,10) and the reverse both give 45.
    if (a.x == b.x) return 90;
    return std::atan((b.y - a.y) / (b.x - a.x)) * 180 / std::numbers::pi_v<float>;
}

}  // namespace ToolFunc

// From `least` up to, but not reaching, twice that.
float randomFrom(float least) {
    // A least of 320 gives 320 to 639. It must be at least 1, or there is nothing to draw from.
    return least + static_cast<float>(randomNumbers().below(static_cast<int>(least)));
}

void fadeAway(Node& node, double seconds) {
    // The node removes itself at the end, so callers need not keep hold of it.
    node.runAction(sequence({fadeOut(seconds), removeSelf()}));
}

}  // namespace

Ref<Scene> CutCutCut::createScene() {
    return makeScene<CutCutCut>();
}

void CutCutCut::init() {
    // The sheets have to be in the cache before any piece or combo banner is made from a frame
    // name.
    frameCache().addSheet("AdditionalGames/Slice/Fruits.plist");
    frameCache().addSheet("AdditionalGames/Slice/Combos.plist");
    for (const char* sound : {kThrowSound, kSplatterSound, kBoomSound}) preloadEffect(sound);

    addChildAt(Sprite::create("AdditionalGames/BoxCollect/Background.png"), visibleArea().size.centre(),
               kBackgroundZ);
    showScore(scoreReadout(kScoreOrange, kOverFruitZ));
    const std::string trail = kTrails[randomNumbers().below(std::ssize(kTrails))];
    motionStreak = addChild(MotionStreak::create("AdditionalGames/Slice/" + trail, kTrailStyle), kOverFruitZ);
    addBackButton(BackSpot::TopRight);

    scheduleUpdate();
    schedule(&CutCutCut::throwAll, kWaveInterval);
    startClock(kSeconds, clockReadout(kWhite));
    // The windows follow one another at a fixed beat and do not start with a cut, so two quick
    // cuts on either side of a tick are counted apart.
    schedule(&CutCutCut::comboCheck, kComboWindow);
}

// A bomb leaves no debt.
void CutCutCut::update(float /*seconds*/) {
    if (score() < 0) setScore(0);
}

void CutCutCut::throwAll() {
    playEffect(kThrowSound);
    countAndClean();
    // Rules out the size of the last wave: after 3 pieces the value 2 is excluded, so 3 cannot
    // follow. Before the first wave the excluded value is -1, which is outside the range.
    lastThrowCount = randomNumbers().belowExcept(kLargestWave, lastThrowCount - 1) + 1;
    for (int thrown = 0; thrown < lastThrowCount; ++thrown) throwFruit();
}

void CutCutCut::throwFruit() {
    const auto [width, height] = visibleArea().size;
    const st_FruitInfo& kind = kFruitStore[randomNumbers().below(std::ssize(kFruitStore))];
    const Vec2 start{randomFrom(kThrowWidthFraction * width), 0};
    // Pieces fly towards the far side. At a width of 800 they start from 320 to 639 and cover 160
    // a second, so in the two seconds before they are back at their starting height they travel
    // 320 and stay within the width.
    const float side = start.x > width / 2 ? 1 : -1;
    // A piece peaks at half its upward speed, since gravity equals that speed. The draw therefore
    // puts the peak between half the screen height and just under the full height.
    const Vec2 velocity{-side * width * (1 - 2 * kThrowWidthFraction), 2 * randomFrom(height / 2)};

    const Ref<Node> sprite = addPiece(kind.frameName(), start);
    // With gravity equal to the speed, every piece rises for exactly one second.
    sprite->runAction(together({rotateBy(kTurnSeconds, side * 360),
                                ParabolaAction::create(start, velocity, velocity.y, kFlightSeconds)}));
    // The pointer stays valid because kFruitStore lives as long as the program.
    fruitSprites.push_back({sprite, &kind});
}

void CutCutCut::countAndClean() {
    std::erase_if(fruitSprites, [](const st_FruitSprite& piece) {
        // New pieces start at exactly 0 and so are not taken for fallen ones. A piece is back at 0
        // after 2 seconds, just before the next wave is due at 2.1.
        const bool fallen = piece.sprite->position.y < 0;
        if (fallen) piece.sprite->removeFromParent();
        return fallen;
    });
}

void CutCutCut::comboCheck() {
    // The count is cleared even when it earns nothing, so cuts do not carry over into the next
    // window.
    const int combo = std::exchange(comboCount, 0);
    if (combo < kSmallestCombo || combo > kLargestCombo) return;
    addScore(1);
    const Rect view = visibleArea();
    const Ref<Node> banner = addChildAt(Sprite::fromFrame("Combo" + std::to_string(combo) + ".png"),
                                        {view.centre().x, view.size.height - kComboBelowTop});
    banner->scale = kComboScale;
    fadeAway(*banner, kFlashSeconds);
}

bool CutCutCut::onTouchBegan(Vec2 point) {
    // Keeps the trail from being drawn across from the end of the last swipe.
    motionStreak->reset();
    motionStreak->moveTo(point);
    previousTouch = point;
    return true;
}

void CutCutCut::onTouchMoved(Vec2 point) {
    motionStreak->moveTo(point);
    std::erase_if(fruitSprites, [&](const st_FruitSprite& piece) {
        const bool hit = piece.sprite->boundingBox().contains(point);
        // cut runs while fruitSprites is being filtered, so nothing it calls may add to or remove
        // from that vector.
        if (hit) cut(piece, point);
        return hit;
    });
    // Must come after the cuts, which take their angle from the previous point to this one.
    previousTouch = point;
}

void CutCutCut::cut(const st_FruitSprite& piece, Vec2 finger) {
    addScore(piece.kind->scoreValue);
    comboCount += piece.kind->comboValue;
    if (piece.kind->isBomb()) {
        burstBomb(piece);
    } else {
        splitFruit(piece, finger);
    }
    // Comes last, as the position and rotation of the piece are read for what replaces it.
    piece.sprite->removeFromParent();
}

void CutCutCut::splitFruit(const st_FruitSprite& fruit, Vec2 finger) {
    playEffect(kSplatterSound);
    const Vec2 at = fruit.sprite->position;
    const auto dropHalf = [&](const std::string& frame, Vec2 cutEdge, float spread) {
        const Ref<Node> half = addPiece(frame, at);
        // Each half is anchored at the middle of its cut edge, so the two meet where the fruit was
        // and turn about that point.
        half->anchor = cutEdge;
        half->rotation = ToolFunc::getRotaAngle(previousTouch, finger) + fruit.sprite->rotation;
        half->runAction(sequence({moveTo(kHalfFallSeconds, {finger.x + spread, 0}), removeSelf()}));
    };
    fadeAway(*addPiece(fruit.kind->splashFrame(), at), kStainSeconds);
    dropHalf(fruit.kind->pieceFrame1(), {1, 0.5}, -kHalfSpread);
    dropHalf(fruit.kind->pieceFrame2(), {0, 0.5}, kHalfSpread);
}

void CutCutCut::burstBomb(const st_FruitSprite& bomb) {
    playEffect(kBoomSound);
    fadeAway(*addPiece(bomb.kind->pieceFrame1(), bomb.sprite->position), kStainSeconds);
    fadeAway(*addPiece(bomb.kind->pieceFrame2(), bomb.sprite->position), kFlashSeconds);
}

Ref<Node> CutCutCut::addPiece(const std::string& frame, Vec2 at) {
    Ref<Node> piece = addChildAt(Sprite::fromFrame(frame), at);
    piece->scale = kPieceScale;
    return piece;
}

}  // namespace mivu
