/*
 * Says where each layer of the child sits on the body, for every pose. The positions are tables
 * found by eye state, hair style, garment code or garment, and small functions pick the column
 * that fits the pose. Waving adds a tilt to the face and to things on the head, and some bottoms
 * also depend on the top worn with them. Nothing is stored between calls, and most lookups trust
 * their arguments, so callers must pass valid poses and codes.
 */
#include "appearance/layer_placement.h"

#include <algorithm>

namespace mivu {
namespace {

using enum Garment;

// For the eyes and everything worn on the head. The mouth has tilts of its own below.
constexpr float kHelloTilt = -10;
constexpr float kHelloMouthTilt = -9;
constexpr float kHelloWideSmileTilt = -11;
constexpr Placement kMouth{125, 347};
constexpr Placement kShyMouth{125, 352};
// The hat is placed and turned by a point about a quarter along its height, so its positions in
// kWitchHat hold only together with this anchor.
constexpr float kWitchHatAnchorY = 0.2625f;
constexpr float kShortsLiftUnderModernShirt2 = 3;

// Something on the head, which tilts when the child waves.
struct HeadPoints {
    Placement upright, hello;
};

// Poses that need no point of their own share one: hairPlacement() sends every pose not named here
// to the usual point.
struct HairPoints {
    Placement usual, crying, hello, hungryOrSad, nya, sleepy;
};

struct WingPoints {
    Placement standing, sitting;
};

struct SkirtPoints {
    Placement usual, shy, nyaOrSleepy;
};

// The knees have their own points because they are a separate sprite, drawn in front of the top
// while the rest lies behind it.
struct SeatedPoints {
    Garment garment;
    Placement baseSitting, baseSittingKnees, shySitting, shySittingKnees;
};

struct StandingPoints {
    Garment garment;
    Placement usual, nyaOrSleepy;
};

// clang-format off
constexpr EnumArray<EyeState, HeadPoints, kEyeStates.size(), 1> kEyes{{{
    {{127, 384}, {119, 384}},  // Base
    {{127, 384}, {118, 386}},  // Closed
    {{127, 372}, {119, 374}},  // Crying
    {{127, 362}, {119, 364}},  // Embarrassed
    {{127, 380}, {119, 380}},  // Happy
    {{127, 388}, {119, 388}},  // Exited
    {{127, 388}, {119, 388}},  // Sad
    {{127, 388}, {119, 388}},  // Scared
    {{127, 378}, {119, 378}},  // Tired
}}};

// The row is the style less one, and the columns follow HairPoints. Style 5 on a waving child
// reads the third column of the fifth row, {103, 423}.
constexpr HairPoints kHair[kHairStyleCount] = {
    {{135, 419}, {135, 419}, {119, 424}, {135, 419}, {135, 419}, {135, 419}},  // 1
    {{121, 413}, {121, 414}, {110, 413}, {121, 413}, {121, 413}, {120, 414}},  // 2
    {{128, 409}, {128, 415}, {122, 404}, {128, 409}, {128, 409}, {128, 409}},  // 3
    {{131, 431}, {131, 429}, {116, 433}, {131, 431}, {131, 431}, {131, 432}},  // 4
    {{121, 432}, {119, 430}, {103, 423}, {121, 432}, {121, 432}, {121, 432}},  // 5
    {{120, 414}, {120, 414}, {106, 420}, {120, 414}, {120, 414}, {120, 414}},  // 6
    {{116, 431}, {116, 431}, {103, 432}, {116, 431}, {116, 431}, {116, 431}},  // 7
    {{126, 389}, {126, 389}, {129, 388}, {126, 389}, {126, 389}, {126, 389}},  // 8
    {{130, 407}, {130, 408}, {121, 401}, {130, 407}, {130, 407}, {130, 407}},  // 9
    {{134, 406}, {134, 407}, {128, 402}, {134, 406}, {134, 407}, {134, 408}},  // 10
    {{127, 370}, {128, 369}, {124, 368}, {127, 369}, {128, 373}, {128, 370}},  // 11
    {{131, 418}, {130, 417}, {119, 416}, {131, 418}, {131, 419}, {131, 418}},  // 12
    {{142, 321}, {142, 321}, {128, 324}, {142, 321}, {142, 321}, {142, 321}},  // 13
    {{129, 381}, {130, 379}, {131, 380}, {129, 381}, {129, 381}, {129, 381}},  // 14
};

constexpr HeadPoints kHeadphones1{{130, 424}, {114, 417}};
constexpr HeadPoints kHeadphones2{{130, 458}, {107, 458}};
constexpr HeadPoints kEars{{130, 458}, {103, 457}};
// The zero is the rotation, which has to be written out to reach the anchor after it. onHead()
// replaces it when the child waves.
constexpr HeadPoints kWitchHat{{140, 408, 0, kWitchHatAnchorY}, {124, 389, 0, kWitchHatAnchorY}};

constexpr WingPoints kWings1{{125, 250}, {125, 294}};
constexpr WingPoints kWings2{{125, 267}, {125, 309}};

// A column for each top, by its code.
constexpr Placement kTops[kChildPoses.size()][9] = {
    {{125, 233}, {128, 199}, {125, 231}, {129, 242}, {126, 232}, {125, 241}, {125, 231}, {125, 228}, {129, 302}},  // Base
    {{125, 235}, {121, 222}, {124, 233}, {126, 241}, {125, 243}, {124, 252}, {125, 233}, {125, 231}, {116, 332}},  // BaseSitting
    {{125, 240}, {130, 207}, {125, 242}, {129, 249}, {125, 263}, {123, 266}, {125, 261}, {127, 266}, {130, 301}},  // Crying
    {{127, 245}, {129, 201}, {125, 241}, {130, 249}, {126, 266}, {123, 266}, {124, 262}, {122, 263}, {125, 305}},  // Hello
    {{125, 229}, {129, 197}, {125, 229}, {130, 238}, {126, 228}, {125, 237}, {126, 230}, {124, 230}, {129, 300}},  // Hungry
    {{124, 237}, {127, 208}, {125, 236}, {128, 248}, {124, 245}, {127, 241}, {123, 239}, {123, 248}, {129, 302}},  // Nya
    {{125, 233}, {129, 202}, {125, 237}, {130, 253}, {126, 238}, {126, 238}, {125, 233}, {126, 236}, {129, 300}},  // Sad
    {{125, 237}, {128, 205}, {125, 238}, {128, 258}, {126, 238}, {125, 241}, {125, 233}, {125, 236}, {128, 302}},  // Shy
    {{124, 239}, {123, 223}, {125, 235}, {127, 256}, {123, 246}, {123, 247}, {125, 233}, {125, 235}, {117, 330}},  // ShySitting
    {{127, 243}, {128, 207}, {126, 242}, {128, 248}, {118, 263}, {119, 266}, {117, 262}, {114, 266}, {129, 302}},  // Sleepy
};

// A column for each pair of shoes, by its code.
constexpr Placement kShoes[kChildPoses.size()][6] = {
    {{125, 30}, {125, 37}, {125, 34}, {125, 8}, {125, 8}, {127, 30}},  // Base
    {{124, 152}, {121, 155}, {123, 155}, {124, 137}, {124, 138}, {127, 157}},  // BaseSitting
    {{125, 30}, {125, 37}, {125, 34}, {125, 8}, {125, 8}, {127, 30}},  // Crying
    {{125, 30}, {125, 37}, {125, 34}, {125, 8}, {125, 8}, {127, 30}},  // Hello
    {{125, 30}, {125, 37}, {125, 34}, {125, 8}, {125, 8}, {127, 30}},  // Hungry
    {{124, 34}, {123, 43}, {126, 39}, {127, 10}, {130, 12}, {126, 34}},  // Nya
    {{125, 30}, {125, 37}, {125, 34}, {125, 8}, {125, 8}, {127, 30}},  // Sad
    {{125, 30}, {125, 37}, {125, 34}, {125, 8}, {125, 8}, {127, 30}},  // Shy
    {{124, 146}, {121, 149}, {123, 149}, {124, 131}, {124, 132}, {127, 150}},  // ShySitting
    {{124, 34}, {123, 43}, {126, 39}, {127, 10}, {130, 12}, {126, 34}},  // Sleepy
};

// These are the columns of kOthers, in order. garmentPlacement() uses a garment's position here as
// the column there, so the two must change together.
constexpr Garment kOtherColumns[] = {ModernBracelets1, ModernBracelets2, Panties1, Panties2, Bra, Overalls};
constexpr Placement kOthers[kChildPoses.size()][std::size(kOtherColumns)] = {
    {{125, 215}, {126, 219}, {125, 153}, {125, 153}, {125, 272}, {128, 147}},  // Base
    {{124, 214}, {124, 221}, {125, 166}, {124, 164}, {125, 272}, {123, 198}},  // BaseSitting
    {{126, 347}, {127, 342}, {125, 153}, {125, 153}, {126, 280}, {126, 164}},  // Crying
    {{127, 287}, {128, 285}, {125, 153}, {125, 153}, {125, 274}, {124, 151}},  // Hello
    {{125, 223}, {125, 223}, {125, 153}, {125, 153}, {125, 272}, {129, 144}},  // Hungry
    {{124, 297}, {123, 288}, {121, 156}, {121, 156}, {125, 278}, {126, 158}},  // Nya
    {{124, 269}, {124, 264}, {125, 153}, {125, 153}, {124, 283}, {128, 146}},  // Sad
    {{125, 212}, {125, 218}, {125, 153}, {125, 153}, {124, 284}, {126, 143}},  // Shy
    {{125, 211}, {126, 217}, {125, 160}, {124, 158}, {124, 284}, {124, 187}},  // ShySitting
    {{114, 280}, {118, 282}, {121, 156}, {121, 156}, {125, 277}, {126, 164}},  // Sleepy
};

// SchoolSkirt and Overalls have no row because they never get here: the skirt has its own table
// and the overalls are found in kOthers.
constexpr StandingPoints kStandingBottoms[] = {
    {Shorts,        {125, 151}, {120, 150}},
    {ModernShorts1, {125, 114}, {119, 118}},
    {ModernShorts2, {125, 147}, {120, 147}},
    {PajamaPants1,  {125, 104}, {119, 103}},
    {PajamaPants2,  {125, 103}, {122, 105}},
};

// The row is the code of the top, with the first one for no top. A skirt under ModernShirt2 in the
// Shy pose reads the fifth row, {125, 161}.
constexpr SkirtPoints kStandingSkirt[] = {
    {{125, 155}, {125, 161}, {122, 147}},  // no top
    {{125, 145}, {125, 142}, {122, 147}},  // TShirt
    {{125, 160}, {125, 160}, {120, 150}},  // Dress
    {{125, 150}, {125, 150}, {124, 149}},  // ModernShirt1
    {{125, 160}, {125, 161}, {120, 160}},  // ModernShirt2
    {{125, 150}, {125, 150}, {125, 160}},  // SchoolShirt
    {{125, 150}, {125, 150}, {123, 150}},  // Hoody
    {{125, 140}, {125, 140}, {123, 142}},  // PajamaShirt1
    {{125, 155}, {125, 155}, {124, 154}},  // PajamaShirt2
};

// Each row gives the garment and its knees for BaseSitting, then the same pair for ShySitting. A
// garment without a row here has no knees.
constexpr SeatedPoints kSeatedBottoms[] = {
    {Shorts,        {124, 174}, {122, 183}, {124, 167}, {122, 176}},
    {ModernShorts1, {125, 167}, {124, 183}, {125, 160}, {124, 176}},
    {ModernShorts2, {124, 167}, {124, 148}, {124, 160}, {124, 141}},
    {SchoolSkirt,   {125, 167}, {124, 156}, {125, 160}, {124, 149}},
    {PajamaPants1,  {124, 174}, {124, 166}, {124, 167}, {124, 159}},
    {PajamaPants2,  {120, 176}, {123, 163}, {126, 168}, {123, 156}},
};
// clang-format on

Placement onHead(const HeadPoints& points, ChildPose pose) {
    if (pose != ChildPose::Hello) return points.upright;
    // The tables hold no tilt, so it is set on a copy. Base eyes on a waving child come out at
    // {119, 384} with a rotation of -10.
    Placement tilted = points.hello;
    tilted.rotation = kHelloTilt;
    return tilted;
}

Placement headAccessoryPlacement(Garment accessory, ChildPose pose) {
    switch (accessory) {
        case Headphones_1: return onHead(kHeadphones1, pose);
        case Headphones_2: return onHead(kHeadphones2, pose);
        case WitchHat: return onHead(kWitchHat, pose);
        // Every other head accessory is placed like the ears, so a new one that sits elsewhere
        // needs its own case.
        default: return onHead(kEars, pose);
    }
}

Placement wingsPlacement(Garment wings, ChildPose pose) {
    // Any wings other than Wings1 use the second pair of points.
    const WingPoints& points = wings == Wings1 ? kWings1 : kWings2;
    return isSitting(pose) ? points.sitting : points.standing;
}

Placement bottomsPlacement(Garment bottoms, ChildPose pose, std::optional<Garment> top) {
    if (isSitting(pose)) {
        // The result is used directly, so all bottoms that reach this function need a row in
        // kSeatedBottoms, and also one in kStandingBottoms unless they are the skirt.
        const SeatedPoints& points = *std::ranges::find(kSeatedBottoms, bottoms, &SeatedPoints::garment);
        return pose == ChildPose::BaseSitting ? points.baseSitting : points.shySitting;
    }
    const bool nyaOrSleepy = pose == ChildPose::Nya || pose == ChildPose::Sleepy;
    if (bottoms == SchoolSkirt) {
        const SkirtPoints& points =
            kStandingSkirt[top && top != NekoHoody ? garmentInfo(*top).code : kNoItem];
        if (nyaOrSleepy) return points.nyaOrSleepy;
        return pose == ChildPose::Shy ? points.shy : points.usual;
    }
    const StandingPoints& points = *std::ranges::find(kStandingBottoms, bottoms, &StandingPoints::garment);
    Placement placement = nyaOrSleepy ? points.nyaOrSleepy : points.usual;
    // In the Base pose this turns a height of 114 into 117. The lift applies to standing poses
    // alone, since seated ones have returned above.
    if (bottoms == ModernShorts1 && top == ModernShirt2) placement.y += kShortsLiftUnderModernShirt2;
    return placement;
}

}  // namespace

Placement mouthPlacement(FaceExpression face, ChildPose pose) {
    Placement placement = face == FaceExpression::ShyFace ? kShyMouth : kMouth;
    if (pose == ChildPose::Hello) {
        // Waving turns the mouth but does not move it: a wide smile stays at {125, 347} with a
        // rotation of -11, and a shy face at {125, 352} with -9. The frame name of a mouth has no
        // pose in it, so the same picture has to be turned.
        placement.rotation = face == FaceExpression::WideSmile ? kHelloWideSmileTilt : kHelloMouthTilt;
    }
    return placement;
}

Placement eyesPlacement(EyeState eyes, ChildPose pose) {
    // Like the mouth, the eyes have one picture for all poses and need the tilt from onHead().
    return onHead(kEyes[eyes], pose);
}

Placement hairPlacement(int style, ChildPose pose) {
    // The style must lie between 1 and kHairStyleCount. The layer builder calls this only once it
    // has found a hair frame, which rules other styles out.
    const HairPoints& points = kHair[style - 1];
    switch (pose) {
        case ChildPose::Crying: return points.crying;
        // Only the point changes, with no tilt, because hair has a separate frame for each pose.
        case ChildPose::Hello: return points.hello;
        case ChildPose::Hungry:
        case ChildPose::Sad: return points.hungryOrSad;
        case ChildPose::Nya: return points.nya;
        case ChildPose::Sleepy: return points.sleepy;
        default: return points.usual;
    }
}

Placement garmentPlacement(Garment garment, ChildPose pose, std::optional<Garment> top) {
    // Poses count from 1, so BaseSitting reads the second row: overalls in that pose are at {123,
    // 198}. A pose below 1 would read before the table, and the caller excludes it by making the
    // body first.
    const int row = static_cast<int>(pose) - 1;
    // Looked up before the slot, because Overalls share a slot with bottoms that are placed by
    // bottomsPlacement(), whose tables do not list them.
    if (const Garment* column = std::ranges::find(kOtherColumns, garment);
        column != std::end(kOtherColumns)) {
        return kOthers[row][column - kOtherColumns];
    }
    const GarmentInfo& info = garmentInfo(garment);
    switch (info.slot) {
        case AppearanceSlot::HeadAccessory: return headAccessoryPlacement(garment, pose);
        case AppearanceSlot::Accessory2: return wingsPlacement(garment, pose);
        // Codes count from 1 within a slot, so a new top needs a new column in every row of kTops.
        // The same goes for shoes: code 4 in the Nya pose gives {127, 10}.
        case AppearanceSlot::Outerwear: return kTops[row][info.code - 1];
        case AppearanceSlot::Shoes: return kShoes[row][info.code - 1];
        default: return bottomsPlacement(garment, pose, top);
    }
}

std::optional<Placement> kneesPlacement(Garment bottoms, ChildPose pose) {
    const SeatedPoints* points = std::ranges::find(kSeatedBottoms, bottoms, &SeatedPoints::garment);
    // The end of the table is ruled out before the row is read. Overalls have no seated row and so
    // give no knees, and neither does any standing pose.
    if (!isSitting(pose) || points == std::end(kSeatedBottoms)) return std::nullopt;
    // ModernShorts2 on a child in the ShySitting pose gives {124, 141}, the last point of its row.
    return pose == ChildPose::BaseSitting ? points->baseSittingKnees : points->shySittingKnees;
}

}  // namespace mivu
