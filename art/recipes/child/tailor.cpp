/*
 * Fits garments and body parts to a pose: limb pieces are bent along the rig, and the others move
 * with the part of the body that carries them. Each result starts from the same blank body canvas,
 * so the layers line up when laid over one another. Cloth and front sleeves are built apart, and
 * the stencils give cutAway the shapes of the forearms and soles that a layer must leave free.
 */
#include "recipes/child/tailor.h"

namespace art {
namespace {

// A cut starts past the elbow, so that a sleeve drawn from the elbow covers its edge.
constexpr double kCutStart = Limb::kMiddle + 0.1;
constexpr const char* kStencils = "child/body/stencils.svg";

// The attribute must begin with a number, because std::stod throws on other text.
double placeOf(const Svg& source, const std::string& id) {
    return std::stod(source.attribute(id, "data-at"));
}

void addPiece(Svg& drawing, const Svg& garment, const std::string& id, const std::string& transform = "") {
    if (garment.has(id)) drawing.place(garment.part(id), transform);
}

}  // namespace

Svg bodyCanvas() {
    return Svg::blank(kBodyWidth, kBodyHeight);
}

// The piece needs its line and its end, since the end's place decides how far the line runs; a
// trim may be absent.
Svg alongLimb(const Svg& source, const std::string& name, const Limb& limb, double from) {
    Svg piece = source.part(name);
    piece.setAttribute(name + "-line", "d", limb.line(from, placeOf(piece, name + "-end")));
    for (const std::string& id : {name + "-trim", name + "-end"}) {
        if (!piece.has(id)) continue;
        const double place = placeOf(piece, id);
        // A mark above the start would float off the shortened piece. With a start of 0.4, a trim
        // at 0.3 is removed and one at 0.9 is pinned.
        if (place < from) {
            piece.remove(id);
        } else {
            piece.setAttribute(id, "transform", limb.pin(place));
        }
    }
    return piece;
}

Svg cloth(const Svg& garment, const Pose& pose) {
    Svg drawing = bodyCanvas();
    if (!pose.isSitting()) addPiece(drawing, garment, "tail");
    for (const Side& side : pose.sides) {
        if (garment.has("leg")) drawing.place(alongLimb(garment, "leg", side.leg), pose.legTransform(side));
        if (garment.has("sleeve")) {
            drawing.place(alongLimb(garment, "sleeve", side.arm), pose.armTransform(side));
        }
    }
    addPiece(drawing, garment, pose.isSitting() ? "sitting" : "standing", pose.lowerTransform());
    addPiece(drawing, garment, "hips", pose.lowerTransform());
    addPiece(drawing, garment, "trunk");
    addPiece(drawing, garment, "hood", pose.headTransform());
    return drawing;
}

Svg frontSleeves(const Svg& garment, const Pose& pose) {
    Svg drawing = bodyCanvas();
    // A sleeve that stops at the elbow or above it has nothing to add to a forearm.
    if (!garment.has("sleeve") || placeOf(garment, "sleeve-end") <= Limb::kMiddle) return drawing;
    for (const Side& side : pose.sides) {
        if (side.depth != Depth::InFront) continue;
        drawing.place(alongLimb(garment, "sleeve", side.arm, kForearmStart), pose.armTransform(side));
    }
    return drawing;
}

Svg onFeet(const Svg& source, const Pose& pose) {
    const Svg foot = source.part(pose.isSitting() ? "sole" : "foot");
    Svg drawing = bodyCanvas();
    for (const Side& side : pose.sides) drawing.place(foot, pose.footTransform(side));
    return drawing;
}

Svg forearmStencil(const Pose& pose) {
    const Svg stencils = Svg::load(kStencils);
    Svg stencil = bodyCanvas();
    for (const Side& side : pose.sides) {
        if (side.depth != Depth::InFront) continue;
        stencil.place(alongLimb(stencils, "arm", side.arm, kCutStart), pose.armTransform(side));
        // SVG applies the rightmost transform first, so the hand is pinned to the limb's tip and
        // then moves with the arm.
        stencil.place(stencils.part(side.hand), pose.armTransform(side) + side.arm.pin(Limb::kTip));
    }
    return stencil;
}

Svg soleStencil(const Pose& pose) {
    // A standing child gets an empty stencil, which cuts nothing.
    return pose.isSitting() ? onFeet(Svg::load(kStencils), pose) : bodyCanvas();
}

Svg cutAway(const Svg& layer, const Svg& stencil) {
    Svg drawing = Svg::load("child/body/cut.svg");
    return drawing.place(stencil, "", "stencil").place(layer, "", "layer");
}

}  // namespace art
