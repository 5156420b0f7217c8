/*
 * Lays out dressed children in grids: one page runs through the poses in the base colours, another
 * through the colour variants in the upright pose. Both make a page of equal cells and let
 * addChild draw the body and then the garments into each cell. The order within an entry of
 * kOutfits decides which garment covers which.
 */
#include <algorithm>

#include "recipes/child/body.h"
#include "recipes/child/clothes.h"
#include "recipes/recipes.h"

// Contact sheets of the clothes: each outfit in every pose, and in every colour.
namespace art {
namespace {

using enum mivu::Garment;
using Layers = std::vector<mivu::Garment>;  // from the lowest up

constexpr double kCellWidth = 250;
constexpr double kCellHeight = 510;
constexpr double kHeadroom = 26;
constexpr int kColumns = 5;

// Between them these show every garment.
const std::pair<const char*, Layers> kOutfits[] = {
    {"play-suit", {}},
    {"swimwear-plain", {Panties1}},
    {"swimwear-striped", {Panties2, Bra}},
    {"everyday", {Panties1, Shorts, TShirt}},
    {"dress", {Panties2, Bra, Dress}},
    {"team", {Panties1, ModernShoes1, ModernShorts1, ModernShirt1, ModernBracelets1}},
    {"rainbow", {Panties2, Bra, ModernShoes2, ModernShorts2, ModernShirt2, ModernBracelets2}},
    {"school", {Panties2, Bra, SchoolShoes, SchoolSkirt, SchoolShirt}},
    {"hoody", {Panties1, Shorts, Hoody}},
    {"overalls", {Panties1, Hoody, Overalls}},
    {"starry-pyjamas", {Panties1, PajamaPants1, PajamaShoes1, PajamaShirt1}},
    {"sheep-pyjamas", {Panties1, PajamaPants2, PajamaShoes2, PajamaShirt2}},
    {"cat", {Panties2, Bra, NekoShoes, NekoHoody}},
};

Svg page(int columns, int rows) {
    return Svg::blank(columns * kCellWidth, rows * kCellHeight)
        .append(R"(<rect width="100%" height="100%" fill="#e3f1d4"/>)");
}

void addChild(Svg& sheet, int cell, const Layers& outfit, const Pose& pose, int variant) {
    // The columns are worked back from the page's width, so the sheet must be a whole number of
    // cells wide. In five columns, cell 7 is row 1, column 2, and is drawn at (500, 536).
    const int columns = int(sheet.width() / kCellWidth);
    const int row = cell / columns;
    const std::string where = translate(cell % columns * kCellWidth, row * kCellHeight + kHeadroom);
    sheet.place(drawBody(pose), where);
    for (mivu::Garment garment : outfit) {
        // Variant 0 comes before the listed colours, so two colours give variants 0 to 2. When
        // another garment of the outfit has more, this one stays at its last.
        const int lastVariant = mivu::garmentInfo(garment).colors.size();
        sheet.place(drawGarment(garment, pose).recolour(garmentDye(garment, std::min(variant, lastVariant))),
                    where);
    }
}

Svg inEveryPose(const Layers& outfit) {
    // The division drops a remainder, so the number of poses has to be a multiple of kColumns; ten
    // make two rows.
    Svg sheet = page(kColumns, int(mivu::kChildPoses.size()) / kColumns);
    int cell = 0;
    for (mivu::ChildPose pose : mivu::kChildPoses) addChild(sheet, cell++, outfit, poseOf(pose), 0);
    return sheet;
}

Svg inEveryColour(const Layers& outfit) {
    int variants = 0;
    for (mivu::Garment garment : outfit)
        variants = std::max(variants, mivu::garmentInfo(garment).colors.size());
    Svg sheet = page(variants + 1, 1);
    for (int variant = 0; variant <= variants; ++variant) {
        addChild(sheet, variant, outfit, poseOf(mivu::ChildPose::Base), variant);
    }
    return sheet;
}

}  // namespace

void orderClothesContactSheets(Bakery& bakery) {
    for (const auto& [name, layers] : kOutfits) {
        bakery.contactSheet(std::string("clothes-poses-") + name,
                            [outfit = layers] { return inEveryPose(outfit); });
        // The bare play suit has no variants, so its colour page would only repeat the Base pose.
        if (layers.empty()) continue;
        bakery.contactSheet(std::string("clothes-colours-") + name,
                            [outfit = layers] { return inEveryColour(outfit); });
    }
}

}  // namespace art
