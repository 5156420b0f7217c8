/*
 * Turns the saved furnishing choices of a household into pictures with a position, a z and an
 * anchor. A constant table gives each drawn slot its picture stem and places; pieceOf joins a row
 * with the household's state and yields nothing when the slot should stay bare. roomPieces
 * collects a whole room in table order, while furnishingPiece and sleepOverlayPiece give single
 * pieces, so that a caller can leave the touchable ones out of the room and place them itself.
 * Nothing is cached: a change to the household shows up only in pieces asked for afterwards.
 */
#include "catalogue/scenery.h"

#include <algorithm>

namespace mivu {
namespace {

using engine::Vec2;
using enum InteriorSlot;

// Of variant 1, 2 and so on. A single place serves every variant.
using Places = ShortList<Vec2, kMostVariantsInASlot>;

constexpr Vec2 kCentre{0.5, 0.5};
constexpr Vec2 kLowerLeft{0, 0};
constexpr Vec2 kUpperLeft{0, 1};
// Walls and sky hang from here by their own upper left corner.
constexpr Vec2 kTopCorner = kSceneSize.at(kUpperLeft);

// How the end of a picture's name follows from the variant.
enum class Naming { Number, DayAndNight, Bed, Series };

// A row needs at least one place, since pieceOf takes the last one for variants beyond the list.
// An empty placesForTwo means that a second child changes nothing.
struct Row {
    InteriorSlot slot;
    const char* stem;  // of the picture's name, below "Environment/"
    int z;
    Places places;
    Places placesForTwo = {};  // where a second child needs the room
    Vec2 anchor = kCentre;
    Naming naming = Naming::Number;
    bool touchable = false;
};

// In drawing order.
// clang-format off
constexpr Row kRows[] = {
    {.slot = GardenGround, .stem = "Garden/Garden_Ground/", .z = 1, .places = {{0, 0}},
     .anchor = kLowerLeft, .naming = Naming::DayAndNight},
    {.slot = GardenBackgroundObject1, .stem = "Garden/Garden_BackgroundObject/1", .z = 2,
     .places = {{384, 575}, {384, 675}}, .naming = Naming::Series},
    {.slot = GardenBackgroundObject2, .stem = "Garden/Garden_BackgroundObject/2", .z = 2,
     .places = {{126, 668}}, .naming = Naming::Series},
    {.slot = GardenBackgroundObject3, .stem = "Garden/Garden_BackgroundObject/3", .z = 2,
     .places = {{390, 811}}, .naming = Naming::Series},
    {.slot = GardenBackgroundObject4, .stem = "Garden/Garden_BackgroundObject/4", .z = 2,
     .places = {{620, 575}}, .naming = Naming::Series},
    {.slot = GardenMat, .stem = "Garden/Garden_Mat/", .z = 1,
     .places = {{396, 255}, {388, 266}, {388, 255}, {391, 265}, {392, 279}}},
    {.slot = GardenObject, .stem = "Garden/Garden_SmallObject/", .z = 1,
     .places = {{538, 334}, {511, 370}, {537, 399}, {547, 351}},
     .placesForTwo = {{594, 182}, {593, 219}, {620, 240}, {579, 180}}},
    {.slot = GardenToy, .stem = "Garden/Garden_Toy/", .z = 3,
     .places = {{192, 175}, {210, 229}, {176, 220}, {170, 237}, {181, 220}}, .touchable = true},

    {.slot = KitchenWall, .stem = "Kitchen/Kitchen_Wall/", .z = 0, .places = {kTopCorner}, .anchor = kUpperLeft},
    {.slot = KitchenFloor, .stem = "Kitchen/Kitchen_Floor/", .z = 1, .places = {{0, 0}}, .anchor = kLowerLeft},
    {.slot = KitchenWindow, .stem = "Kitchen/Kitchen_Window/", .z = 2,
     .places = {{388, 976}, {413, 973}, {407, 922}, {391, 909}}, .naming = Naming::DayAndNight},
    {.slot = KitchenFurniture, .stem = "Kitchen/Kitchen_Furniture/", .z = 4,
     .places = {{418, 596}, {405, 524}, {401, 595}, {383, 597}}},
    {.slot = KitchenFridge, .stem = "Kitchen/Kitchen_Fridge/", .z = 5,
     .places = {{114, 624}, {117, 636}, {120, 630}, {119, 628}}},
    {.slot = KitchenMat, .stem = "Kitchen/Kitchen_Mat/", .z = 3, .places = {{401, 276}, {397, 285}, {377, 277}}},
    {.slot = KitchenTable, .stem = "Kitchen/Kitchen_Table/", .z = 5, .places = {{0, 0}}, .anchor = kLowerLeft},

    {.slot = BathroomWall, .stem = "Bathroom/Bathroom_Wall/", .z = 0, .places = {kTopCorner}, .anchor = kUpperLeft},
    {.slot = BathroomFloor, .stem = "Bathroom/Bathroom_Floor/", .z = 1, .places = {{0, 0}}, .anchor = kLowerLeft},
    {.slot = BathroomMat, .stem = "Bathroom/Bathroom_Mat/", .z = 2,
     .places = {{450, 245}, {468, 249}, {476, 240}, {474, 239}, {449, 287}, {414, 325}}},
    {.slot = BathroomWash, .stem = "Bathroom/Bathroom_Wash/", .z = 3,
     .places = {{466, 783}, {476, 783}, {439, 783}, {461, 783}}},
    {.slot = BathroomBath, .stem = "Bathroom/Bathroom_Bath/", .z = 5,
     .places = {{140, 390}, {123, 363}, {127, 353}, {128, 429}}},
    {.slot = BathroomLongChair, .stem = "Bathroom/Bathroom_Chair/Long_", .z = 6,
     .places = {{256, 335}}, .placesForTwo = {{410, 200}}},
    {.slot = BathroomShortChair, .stem = "Bathroom/Bathroom_Chair/Short_", .z = 6, .places = {{438, 460}}},
    {.slot = BathroomSoapdish, .stem = "Bathroom/Bathroom_Soapdish/", .z = 7, .places = {{576, 223}}, .touchable = true},
    {.slot = BathroomSoap, .stem = "Bathroom/Bathroom_Soap/", .z = 9, .places = {{580, 233}}, .touchable = true},

    {.slot = BedroomWall, .stem = "Bedroom/Bedroom_Wall/", .z = 0, .places = {kTopCorner}, .anchor = kUpperLeft},
    {.slot = BedroomFloor, .stem = "Bedroom/Bedroom_Floor/", .z = 1, .places = {{0, 0}}, .anchor = kLowerLeft},
    {.slot = BedroomWindow, .stem = "Bedroom/Bedroom_Window/", .z = 2,
     .places = {{396, 881}, {396, 887}, {396, 898}, {388, 856}}, .naming = Naming::DayAndNight},
    {.slot = BedroomMat, .stem = "Bedroom/Bedroom_Mat/", .z = 3,
     .places = {{384, 254}, {384, 285}, {384, 254}, {384, 253}}},
    {.slot = BedroomNightstand, .stem = "Bedroom/Bedroom_Nightstand/", .z = 4, .places = {{674, 547}}},
    {.slot = BedroomLamp, .stem = "Bedroom/Bedroom_Lamp/", .z = 5,
     .places = {{217, 706}, {171, 661}, {144, 663}, {155, 657}}, .touchable = true},
    {.slot = BedroomBed, .stem = "Bedroom/Bedroom_Bed/", .z = 6,
     .places = {{379, 472}, {384, 491}, {378, 479}, {383, 488}}, .naming = Naming::Bed, .touchable = true},
};
// clang-format on

constexpr int kPlateZ = 5;
// Above the z of every row, the highest being 9, so that the overlay covers the whole bedroom.
constexpr int kSleepOverlayZ = 100;

// With one child the toy keeps to the screen's left edge, wherever that is.
constexpr Vec2 kLoneToyShare{0.125, 0.25};
// The middle of the picture's left side, so its width does not move that edge.
constexpr Vec2 kLoneToyAnchor{0, 0.5};

// The long chair goes with the bath: behind the first, and a step aside for the third.
constexpr int kBathBeforeChair = 1;
// One below the bath's own z of 5; the chair's usual 6 puts it in front.
constexpr int kChairBehindBathZ = 4;
constexpr int kWideBath = 3;
constexpr Vec2 kChairByWideBath{261, 335};

// Tells whether the slot holds something to draw. The variant must be one the editor offers, which
// keeps out stray numbers from a damaged save before pieceOf uses the variant as an index.
bool holdsVariant(InteriorSlot slot, const Household& household) {
    const int variant = household.interior[slot];
    return variant != 0 && std::ranges::count(slotInfo(slot).order, variant) > 0;
}

std::string pictureOf(const Row& row, int variant, const Household& household) {
    std::string name = std::string("Environment/") + row.stem;
    // The first picture of a series has no number and the rest lag one behind: with the stem's end
    // "1", variant 1 is "1.png" and variant 2 is "1_1.png".
    if (row.naming == Naming::Series)
        return name + (variant == 1 ? "" : "_" + std::to_string(variant - 1)) + ".png";
    // The sleepers are part of the bed's picture, so variant 2 is "2.png" when empty,
    // "Sleeping/2.png" with one asleep and "Sleeping/Two/2.png" with two.
    if (row.naming == Naming::Bed && household.bed != BedState::Empty)
        name += household.bed == BedState::TwoAsleep ? "Sleeping/Two/" : "Sleeping/";
    name += std::to_string(variant);
    if (row.naming == Naming::DayAndNight) name += household.night ? "_Night" : "_Day";
    return name + ".png";
}

std::optional<SceneryPiece> pieceOf(const Row& row, const Household& household) {
    if (!holdsVariant(row.slot, household)) return {};
    // Without a known state there is no telling which bed picture is right, so none is drawn.
    if (row.slot == BedroomBed && household.bed == BedState::Unknown) return {};

    const int variant = household.interior[row.slot];
    const Places& places =
        household.twoChildren && row.placesForTwo.size() > 0 ? row.placesForTwo : row.places;
    // Variants count from 1 and places from 0. GardenMat in variant 4 takes index 3, which is
    // {391, 265}; a KitchenTable in variant 3 has a single place, so min(3, 1) - 1 gives index 0.
    const Vec2 place = places[std::min(variant, places.size()) - 1];
    SceneryPiece piece{pictureOf(row, variant, household), place, row.z, row.anchor};

    // Overrides the table, so the places in the toy's row count only when there are two children.
    if (row.slot == GardenToy && !household.twoChildren) {
        piece.position = household.visibleArea.at(kLoneToyShare);
        piece.anchor = kLoneToyAnchor;
    }
    // The long chair depends on a second slot: without a bath it is not drawn at all, even if one
    // is chosen. Bath 1 changes its z for one child or two, but bath 3 moves it from x 256 to 261
    // for a lone child only, as the place for two is already elsewhere.
    if (row.slot == BathroomLongChair) {
        if (!holdsVariant(BathroomBath, household)) return {};
        const int bath = household.interior[BathroomBath];
        if (bath == kBathBeforeChair) piece.z = kChairBehindBathZ;
        if (bath == kWideBath && !household.twoChildren) piece.position = kChairByWideBath;
    }
    return piece;
}

SceneryPiece skyPiece(bool night) {
    return {night ? "Environment/Garden/Garden_Sky/SkyNight.png" : "Environment/Garden/Garden_Sky/SkyDay.png",
            kTopCorner, 0, kUpperLeft};
}

}  // namespace

std::optional<SceneryPiece> furnishingPiece(InteriorSlot slot, const Household& household) {
    // GardenUnused has no row, so the search can reach the end, which must be ruled out before the
    // row is read.
    const Row* row = std::ranges::find(kRows, slot, &Row::slot);
    return row == std::end(kRows) ? std::nullopt : pieceOf(*row, household);
}

// Every state but Empty gets the overlay, Unknown included, although pieceOf then draws no bed.
std::optional<SceneryPiece> sleepOverlayPiece(const Household& household) {
    if (household.bed == BedState::Empty) return {};
    return SceneryPiece{"Environment/Bedroom/Bedroom_SleepingState.png", household.visibleArea.centre(),
                        kSleepOverlayZ};
}

std::vector<SceneryPiece> roomPieces(Room room, const Household& household, Touchables touchables) {
    std::vector<SceneryPiece> pieces;
    // Drops empty results, so callers get only pieces that are to be drawn.
    const auto add = [&](std::optional<SceneryPiece> piece) {
        if (piece) pieces.push_back(std::move(*piece));
    };
    const bool whole = touchables == Touchables::Drawn;

    // The sky belongs to no slot and is there whatever the player chose; its z of 0 puts it below
    // the ground's 1.
    if (room == Room::Garden) add(skyPiece(household.night));
    for (const Row& row : kRows) {
        // The room test comes from slotInfo, not from the table, so a row needs no room of its
        // own.
        if (slotInfo(row.slot).room == room && (whole || !row.touchable)) add(pieceOf(row, household));
    }
    // The plates are laid even if no table is chosen. They share z 5 with the table and so must
    // come after it in the list.
    if (room == Room::Kitchen) {
        for (const Vec2 place : kPlatePlaces)
            pieces.push_back({"Environment/Kitchen/Kitchen_Plate.png", place, kPlateZ});
    }
    // Left out along with the touchable bed, so a caller that places the bed itself must also ask
    // for sleepOverlayPiece.
    if (room == Room::Bedroom && whole) add(sleepOverlayPiece(household));
    return pieces;
}

}  // namespace mivu
