#pragma once

#include <array>
#include <string>

#include "baker/picture.h"
#include "catalogue/child_codes.h"

// The doll that the body and every garment are drawn on. Points are on the body's canvas, y down.
namespace art {

constexpr double kBodyWidth = 250;
constexpr double kBodyHeight = 480;

// An arm or a leg. A place along it is a number: the shoulder or hip is at 0, the elbow or knee at 1, the
// wrist or ankle at 2. It grows from a root at -1, inside the trunk.
struct Limb {
    static constexpr double kRoot = -1;
    static constexpr double kMiddle = 1;
    static constexpr double kTip = 2;

    std::array<Point, 4> joints;

    // Path data for a stretch of the limb, with its bends rounded.
    std::string line(double from, double to) const;
    // Moves a drawing to a place on the limb, and turns it so that its "down" points to the tip.
    std::string pin(double place) const;
};

// Where a forearm lies. One in front covers the trunk or the face; one behind is hidden with its hand.
enum class Depth { Beside, InFront, Behind };

// One half of the doll. Both halves are given as the left of the picture, and the second is mirrored.
struct Side {
    Limb arm;
    Depth depth;
    const char* hand;  // a drawing in child/body/body.svg
    Limb leg;
};

struct Pose {
    mivu::ChildPose id;
    std::array<Side, 2> sides;
    const char* marks = nullptr;  // the strokes in child/body/body.svg that show a wave or a rumble
    double headTilt = 0;
    // How far all below the waist sinks. The game lowers the knees frame by as much.
    double sink = 0;

    bool isSitting() const { return mivu::isSitting(id); }
    std::string headTransform() const;
    std::string lowerTransform() const;
    // These two put what is drawn for the left of the picture on one of the pose's sides.
    std::string armTransform(const Side& side) const;
    std::string legTransform(const Side& side) const;
    // A sitting child shows the soles of its feet.
    std::string footTransform(const Side& side) const;
};

const Pose& poseOf(mivu::ChildPose id);

}  // namespace art
