/*
 * Holds the poses as a table of joints and turns them into SVG paths and transforms. Limb::line
 * and Limb::pin both go through onLimb, so a drawing pinned to a limb sits on the same rounded
 * curve as the limb's path. The Pose methods build transform strings that are joined by plain
 * concatenation, with the outermost move first.
 */
#include "recipes/child/rig.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "baker/svg.h"

namespace art {
namespace {

// Must stay below 0.5, or the bends of the joints at 0 and 1 would run into each other.
constexpr double kBend = 0.36;  // how far to either side of a joint its bend reaches
constexpr double kStep = 0.09;  // between the points of a line
constexpr double kSoleTilt = -24;
constexpr const char* kMirror = "matrix(-1 0 0 1 250 0) ";

constexpr Limb arm(Point elbow, Point wrist) {
    return {{{{100, 204}, {75, 201}, elbow, wrist}}};
}

constexpr Limb leg(Point knee, Point ankle) {
    return {{{{99, 290}, {98, 318}, knee, ankle}}};
}

// clang-format off
constexpr Limb kHanging   = arm({53, 244}, {44, 283});
constexpr Limb kPropping  = arm({52, 243}, {37, 279});
constexpr Limb kToEye     = arm({27, 210}, {60, 161});
constexpr Limb kWaving    = arm({30, 212}, {28, 168});
constexpr Limb kHighBelly = arm({42, 236}, {88, 240});
constexpr Limb kLowBelly  = arm({44, 246}, {90, 260});
constexpr Limb kCheering  = arm({36, 236}, {30, 192});
constexpr Limb kWringing  = arm({48, 256}, {95, 231});
constexpr Limb kTucked    = arm({57, 248}, {106, 284});
constexpr Limb kToKnee    = arm({50, 250}, {70, 303});
constexpr Limb kStretched = arm({38, 196}, {23, 156});
constexpr Limb kToMouth   = arm({26, 214}, {80, 172});

// The thighs hardly move while the child stands, so that one skirt hangs over them all.
constexpr Limb kStraight = leg({94.5, 380}, {94.5, 448});
constexpr Limb kApart    = leg({94, 380}, {88, 447});
constexpr Limb kDrawnIn  = leg({95, 380}, {99, 447});
constexpr Limb kKicked   = leg({91, 379}, {63, 433});
constexpr Limb kSeated   = leg({53, 348}, {46, 353});

using enum mivu::ChildPose;
using enum Depth;

// In each row the first side is drawn as given and the second is mirrored. The values after the
// sides are marks, headTilt and sink by position, so ShySitting fills in the first two to reach
// its sink of 7.
constexpr Pose kPoses[] = {
    {Base,        {{{kHanging,   Beside,  "mitten", kStraight}, {kHanging,  Beside,  "mitten", kStraight}}}},
    {BaseSitting, {{{kPropping,  Beside,  "mitten", kSeated},   {kPropping, Beside,  "mitten", kSeated}}}},
    {Crying,      {{{kToEye,     InFront, "fist",   kApart},    {kToEye,    InFront, "fist",   kApart}}}},
    {Hello,       {{{kHanging,   Beside,  "mitten", kStraight}, {kWaving,   InFront, "palm",   kApart}}}, "wave", -10},
    {Hungry,      {{{kHighBelly, InFront, "mitten", kDrawnIn},  {kLowBelly, InFront, "mitten", kDrawnIn}}}, "rumble"},
    {Nya,         {{{kCheering,  InFront, "fist",   kStraight}, {kCheering, InFront, "fist",   kKicked}}}},
    {Sad,         {{{kWringing,  InFront, "fist",   kDrawnIn},  {kWringing, InFront, "fist",   kDrawnIn}}}},
    {Shy,         {{{kTucked,    Behind,  "mitten", kStraight}, {kTucked,   Behind,  "mitten", kDrawnIn}}}},
    {ShySitting,  {{{kToKnee,    InFront, "mitten", kSeated},   {kToKnee,   InFront, "mitten", kSeated}}}, nullptr, 0, 7},
    {Sleepy,      {{{kStretched, InFront, "fist",   kApart},    {kToMouth,  InFront, "mitten", kStraight}}}},
};
// clang-format on

Point between(Point from, Point to, double share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

Point onBones(const Limb& limb, double place) {
    const double fromRoot = place - Limb::kRoot;
    // At the tip, place 2, fromRoot is 3. The clamp keeps it on bone 2 with a share of 1, which is
    // the last joint.
    const int bone = std::clamp(int(fromRoot), 0, int(limb.joints.size()) - 2);
    return between(limb.joints[bone], limb.joints[bone + 1], fromRoot - bone);
}

// Follows the bones, but cuts the corner at the two inner joints.
Point onLimb(const Limb& limb, double place) {
    // Rounding 1.7 gives 2, which is clamped to 1: root and tip are ends, not bends, and stay on
    // the straight bone.
    const double joint = std::clamp(std::round(place), 0.0, Limb::kMiddle);
    if (std::abs(place - joint) >= kBend) return onBones(limb, place);
    // A quadratic curve from 0.36 before the joint to 0.36 after it, pulled toward the corner. At
    // shares 0 and 1 it meets the straight bones, so the line has no gap.
    const double share = (place - joint + kBend) / (2 * kBend);
    const Point corner = onBones(limb, joint);
    return between(between(onBones(limb, joint - kBend), corner, share),
                   between(corner, onBones(limb, joint + kBend), share), share);
}

}  // namespace

std::string Limb::line(double from, double to) const {
    // Needs `to` greater than `from`, as steps is a divisor below. From 0 to 2 it gives 23 steps
    // and so 24 points; the pairs after the first in an M command are drawn as lines.
    const int steps = int(std::ceil((to - from) / kStep));
    std::string data = "M";
    for (int step = 0; step <= steps; ++step) {
        const Point point = onLimb(*this, std::lerp(from, to, double(step) / steps));
        data += " " + number(point.x) + " " + number(point.y);
    }
    return data;
}

std::string Limb::pin(double place) const {
    const Point point = onLimb(*this, place);
    // Looks back along the limb, not ahead, so that it also works at the tip. A limb going
    // straight down gives 0 degrees, one going to the left of the picture 90.
    const Point before = onLimb(*this, place - kStep);
    const double degrees = std::atan2(before.x - point.x, point.y - before.y) * 180 / std::numbers::pi;
    return translate(point.x, point.y) + " rotate(" + number(degrees) + ")";
}

std::string Pose::headTransform() const {
    return "rotate(" + number(headTilt) + " 125 150)";
}

std::string Pose::lowerTransform() const {
    return translate(0, sink) + " ";
}

std::string Pose::armTransform(const Side& side) const {
    // Compares addresses, since both sides can hold equal values. Pass an element of this pose's
    // own sides; a copy would come out mirrored.
    return &side == &sides.front() ? "" : kMirror;
}

std::string Pose::legTransform(const Side& side) const {
    return lowerTransform() + armTransform(side);
}

std::string Pose::footTransform(const Side& side) const {
    if (!isSitting()) return legTransform(side) + side.leg.pin(Limb::kTip);
    // Along the short seated shin, from (53, 348) to (46, 353), a pin would turn the foot by about
    // 54 degrees, so the soles take a fixed tilt instead.
    const Point ankle = side.leg.joints.back();
    return legTransform(side) + translate(ankle.x, ankle.y) + " rotate(" + number(kSoleTilt) + ")";
}

const Pose& poseOf(mivu::ChildPose id) {
    return *std::ranges::find(kPoses, id, &Pose::id);
}

}  // namespace art
