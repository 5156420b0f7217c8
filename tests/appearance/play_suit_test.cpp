/*
 * Paints each baked body in every pose and skin tone and counts pixels of trunk and thighs that
 * show skin or nothing at all. mustBeDressed() picks the pixels from the pose's joints,
 * paintBody() renders a frame without clothes, and the test compares the two. The geometry uses
 * the body's own coordinates, with y pointing down from the top left corner.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "appearance/art_names.h"
#include "harness/empty_stage.h"
#include "recipes/child/rig.h"
#include "recipes/child/skin_tones.h"

namespace mivu {
namespace {

using art::Point;

constexpr uint32_t kBackdrop = 0xff000000;
constexpr double kThighRadius = 18;
constexpr double kForearmRadius = 19;
constexpr double kHandReach = 36;  // from the wrist
constexpr double kSoleReach = 34;  // from the ankle

// Whether the point lies beside the first `share` of the way between two joints.
bool isAlong(Point point, Point from, Point to, double radius, double share = 1) {
    // Splits the offset into a part along the line and a distance from it. From (0, 0) to (0, 100)
    // with radius 18 and share 0.72, the point (10, 70) counts and (10, 80) does not. Equal joints
    // give NaN, for which every comparison fails, so the result is false.
    const Point way{to.x - from.x, to.y - from.y};
    const Point off{point.x - from.x, point.y - from.y};
    const double length = std::hypot(way.x, way.y);
    const double along = (off.x * way.x + off.y * way.y) / length;
    return along >= 0 && along <= length * share &&
           std::abs(off.x * way.y - off.y * way.x) / length <= radius;
}

bool isNear(Point point, Point joint, double radius) {
    return std::hypot(point.x - joint.x, point.y - joint.y) <= radius;
}

// The trunk and the thighs, but for what hands, forearms and soles cover.
bool mustBeDressed(Point pixel, const art::Pose& pose) {
    bool dressed = pixel.x >= 82 && pixel.x <= 168 && pixel.y >= 188 && pixel.y <= 335;
    for (const art::Side& side : pose.sides) {
        // Joints of both sides are given as for the first one, so the pixel is mirrored for the
        // other. The address test works only because `side` is a reference.
        const Point point{&side == &pose.sides.front() ? pixel.x : art::kBodyWidth - pixel.x, pixel.y};
        const auto& [collar, shoulder, elbow, wrist] = side.arm.joints;
        if (side.depth == art::Depth::InFront &&
            (isAlong(point, elbow, wrist, kForearmRadius) || isNear(point, wrist, kHandReach))) {
            return false;
        }
        // The legs are drawn lower by `sink`, so the pixel is moved up by as much to meet the
        // joints.
        const Point onLeg{point.x, point.y - pose.sink};
        const auto& [waist, hip, knee, ankle] = side.leg.joints;
        if (pose.isSitting() && isNear(onLeg, ankle, kSoleReach)) return false;
        dressed = dressed || isAlong(onLeg, hip, knee, kThighRadius, 0.72);
    }
    return dressed;
}

// The baked frame with no layer on it, in the top left corner of the screen.
std::vector<uint32_t> paintBody(harness::EmptyStage& stage, int skin, ChildPose pose) {
    stage.engine().frames.addSheet(bodySheet(skin));
    const auto body = stage.add(engine::Sprite::fromFrame(bodyFrame(skin, pose)),
                                {art::kBodyWidth / 2, harness::kDesignScreen.height - art::kBodyHeight / 2});
    stage.step();
    // Taken off after the step, so the painted picture still shows this body while the next call
    // starts without it.
    body->removeFromParent();
    return stage.graphics.paint();
}

uint32_t opaque(const char* colour) {
    return kBackdrop | uint32_t(std::stoul(colour + 1, nullptr, 16));
}

// Skin is what changes with the tone, so this also finds it where it only shines through.
TEST(PlaySuit, CoversTrunkAndThighsInEveryToneAndPose) {
    harness::EmptyStage stage;
    const auto indexOf = [](int x, int y) { return size_t(y * int(harness::kDesignScreen.width) + x); };
    for (ChildPose pose : kChildPoses) {
        std::vector<size_t> dressed;
        for (int y = 0; y < art::kBodyHeight; ++y) {
            for (int x = 0; x < art::kBodyWidth; ++x) {
                if (mustBeDressed({x + 0.5, y + 0.5}, art::poseOf(pose))) dressed.push_back(indexOf(x, y));
            }
        }
        // An empty or tiny selection would let the count of bare pixels below pass without proving
        // anything.
        ASSERT_GT(dressed.size(), 8000U) << artWord(pose);

        const std::vector<uint32_t> firstTone = paintBody(stage, 0, pose);
        for (int skin = 0; skin < kSkinColorCount; ++skin) {
            const std::vector<uint32_t> pixels = paintBody(stage, skin, pose);
            const uint32_t skinColour = opaque(art::kSkinTones[skin].skin);
            // Shows that the painting lands where indexOf() looks and that the tone is recognised.
            ASSERT_EQ(pixels[indexOf(125, 70)], skinColour) << "the forehead of " << bodyFrame(skin, pose);
            const auto isBare = [&](size_t at) {
                // The last comparison can't find anything for tone 0, which is compared with
                // itself; there only the first two count.
                return pixels[at] == skinColour || pixels[at] == kBackdrop || pixels[at] != firstTone[at];
            };
            EXPECT_EQ(std::ranges::count_if(dressed, isBare), 0) << bodyFrame(skin, pose);
        }
    }
}

}  // namespace
}  // namespace mivu
