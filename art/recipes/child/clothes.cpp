/*
 * Draws garments along the doll's pose and bakes one sheet per garment and colour variant.
 * orderClothes goes through kSources; orderGarment collects the undyed frames from drawGarment,
 * gets their canvas and pixel from frameAt, and then dyes a fresh set for each variant. Since a
 * garment is laid over a finished body, its cloth is cut open where a forearm or a sole has to
 * show.
 */
#include "recipes/child/clothes.h"

#include <map>

#include "appearance/art_names.h"
#include "appearance/layer_placement.h"
#include "recipes/child/head_layers.h"
#include "recipes/child/tailor.h"
#include "recipes/garment_colours.h"
#include "recipes/recipes.h"

namespace art {
namespace {

using mivu::AppearanceSlot;
using mivu::ChildPose;
using mivu::Garment;

// Room around the body's canvas, for a hood's ears and a raised sleeve.
constexpr double kSideMargin = 15;
constexpr double kTopMargin = 40;
constexpr double kBottomMargin = 4;

// On the limb's scale this is 0.8 of the way from elbow to wrist. On kHanging, from (53, 244) to
// (44, 283), it falls at (45.8, 275.2).
constexpr double kBraceletPlace = 1.8;

// The game shifts the skirt by up to 11 units to suit the top. With this one it is midway.
constexpr Garment kFittingTop = Garment::ModernShirt1;

// A garment needs an entry here for orderClothes to bake it, and sourceOf throws for one without,
// because of map::at.
const std::map<Garment, std::string> kSources = {
    {Garment::TShirt, "tops/star_tee"},
    {Garment::Dress, "tops/dotted_dress"},
    {Garment::ModernShirt1, "tops/team_jersey"},
    {Garment::ModernShirt2, "tops/rainbow_waistcoat"},
    {Garment::SchoolShirt, "tops/school_blazer"},
    {Garment::Hoody, "tops/hoody"},
    {Garment::PajamaShirt1, "tops/starry_pyjamas"},
    {Garment::PajamaShirt2, "tops/sheep_pyjamas"},
    {Garment::NekoHoody, "tops/cat_suit"},
    {Garment::Shorts, "bottoms/shorts"},
    {Garment::ModernShorts1, "bottoms/cargo_shorts"},
    {Garment::ModernShorts2, "bottoms/rainbow_shorts"},
    {Garment::SchoolSkirt, "bottoms/school_skirt"},
    {Garment::Overalls, "bottoms/overalls"},
    {Garment::PajamaPants1, "bottoms/starry_pyjamas"},
    {Garment::PajamaPants2, "bottoms/striped_pyjamas"},
    {Garment::ModernBracelets1, "bracelets/sport_bands"},
    {Garment::ModernBracelets2, "bracelets/charm_beads"},
    {Garment::ModernShoes1, "shoes/high_tops"},
    {Garment::ModernShoes2, "shoes/winged_boots"},
    {Garment::SchoolShoes, "shoes/buckle_shoes"},
    {Garment::PajamaShoes1, "shoes/bunny_slippers"},
    {Garment::PajamaShoes2, "shoes/bear_slippers"},
    {Garment::NekoShoes, "shoes/paw_boots"},
    {Garment::Panties1, "swimwear/plain_shorts"},
    {Garment::Panties2, "swimwear/striped_shorts"},
    {Garment::Bra, "swimwear/vest"},
};

Svg sourceOf(Garment garment) {
    return Svg::load("child/clothes/" + kSources.at(garment) + ".svg");
}

Svg stencilPart(const std::string& id) {
    return Svg::load("child/body/stencils.svg").part(id);
}

Svg sleeveStencil(const Pose& pose) {
    return frontSleeves(Svg::load("child/body/stencils.svg"), pose);
}

Svg drawBracelets(const Svg& source, const Pose& pose) {
    Svg drawing = bodyCanvas();
    for (const Side& side : pose.sides) {
        if (side.depth == Depth::Behind) {
            // Pushed up the arm, or they would vanish with the hands.
            const std::string nearElbow = pose.armTransform(side) + side.arm.pin(Limb::kMiddle);
            // The band is moved onto the body's canvas first, because the trunk stencil is in body
            // coordinates and must cut the band where it ends up.
            drawing.place(
                cutAway(bodyCanvas().place(source.part("bracelet"), nearElbow), stencilPart("trunk")));
        } else {
            drawing.place(source.part("bracelet"), pose.armTransform(side) + side.arm.pin(kBraceletPlace));
        }
    }
    return drawing;
}

// One frame serves both sitting poses, so it leaves room for the hands that rest on the knees in one.
Svg drawKnees(Garment bottoms) {
    const Pose& pose = poseOf(ChildPose::ShySitting);
    Svg stencil = forearmStencil(pose);
    // All below the waist sinks by 7 in this pose, so this piece has to be lowered with it.
    stencil.place(sleeveStencil(pose)).place(stencilPart("around-knees"), pose.lowerTransform());
    return cutAway(cloth(sourceOf(bottoms), pose), stencil);
}

Frame frameAt(const mivu::Placement& placement, Svg drawing) {
    // The canvas has to be set before pixelAt runs, as that reads its corner: with the corner at
    // (-15, -40), a placement at x 100 becomes pixel 115. The size comes to 280 by 524. The
    // frame's name stays empty until orderGarment knows the variant.
    drawing.setCanvas(-kSideMargin, -kTopMargin, kBodyWidth + 2 * kSideMargin,
                      kTopMargin + kBodyHeight + kBottomMargin);
    return {"", drawing, pixelAt(drawing, placement)};
}

void orderGarment(Bakery& bakery, Garment garment) {
    std::vector<Frame> undyed;
    for (ChildPose pose : mivu::kChildPoses) {
        undyed.push_back(
            frameAt(mivu::garmentPlacement(garment, pose, kFittingTop), drawGarment(garment, poseOf(pose))));
    }
    if (const auto knees = mivu::kneesPlacement(garment, ChildPose::ShySitting)) {
        // The knees frame must come after all the poses, because the naming below tells it apart
        // by its index.
        undyed.push_back(frameAt(*knees, drawKnees(garment)));
    }
    for (int variant = 0; mivu::garmentInfo(garment).hasVariant(variant); ++variant) {
        const ColourMap dye = garmentDye(garment, variant);
        // Starts again from the undyed frames, since a dye looks for the garment's base colours,
        // which an earlier dye would have replaced.
        std::vector<Frame> frames = undyed;
        for (size_t index = 0; index < frames.size(); ++index) {
            frames[index].drawing.recolour(dye);
            frames[index].name = index < mivu::kChildPoses.size()
                                     ? mivu::garmentFrame(garment, variant, mivu::kChildPoses[index])
                                     : mivu::kneesFrame(garment, variant);
        }
        bakery.sheet(mivu::artFile(garment, variant), frames);
    }
}

}  // namespace

Svg drawGarment(Garment garment, const Pose& pose) {
    const Svg source = sourceOf(garment);
    const AppearanceSlot slot = mivu::garmentInfo(garment).slot;
    if (slot == AppearanceSlot::Shoes) return onFeet(source, pose);
    if (slot == AppearanceSlot::Accessory1) return drawBracelets(source, pose);

    Svg stencil = forearmStencil(pose).place(soleStencil(pose));
    // The overalls alone lie over a top, and so over the hoody's sleeves.
    if (garment == Garment::Overalls) stencil.place(sleeveStencil(pose));
    // The front sleeves lie where the forearm stencil cuts, so they are added after the cut.
    return cutAway(cloth(source, pose), stencil).place(frontSleeves(source, pose));
}

ColourMap garmentDye(Garment garment, int variant) {
    // Variant 0 is the base colour and needs no change; variant 3 takes colors[2].
    if (variant == 0) return {};
    const Svg source = sourceOf(garment);
    const GarmentColour& dye = garmentColour(mivu::artWord(mivu::garmentInfo(garment).colors[variant - 1]));
    // The drawing itself declares the three colours to be replaced, so these attributes have to
    // match the colours it is painted with.
    return {{source.attribute("", "data-main"), dye.main},
            {source.attribute("", "data-shade"), dye.shade},
            {source.attribute("", "data-light"), dye.light}};
}

void orderClothes(Bakery& bakery) {
    for (const auto& [garment, source] : kSources) orderGarment(bakery, garment);
}

}  // namespace art
