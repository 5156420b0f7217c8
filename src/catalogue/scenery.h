#pragma once

#include <optional>
#include <string>
#include <vector>

#include "catalogue/furnishings.h"
#include "engine/geometry.h"

// Which picture stands where in each room. The game draws from these tables, and so do the contact sheets.
namespace mivu {

// A room's coordinates are those of this blank picture, which is as large as the design area.
constexpr const char* kBlankScene = "Environment/BlankScene.png";
constexpr engine::Size kSceneSize{768, 1136};

constexpr engine::Vec2 kPlatePlaces[] = {{128, 216}, {384, 216}, {640, 216}};

// The light is on only while the bed is empty. With `Unknown` there is no bed at all.
enum class BedState { Unknown, Empty, OneAsleep, TwoAsleep };

// Everything that decides how the rooms look.
struct Household {
    InteriorChoices interior;
    bool night = false;
    bool twoChildren = false;
    BedState bed = BedState::Empty;
    engine::Rect visibleArea{{}, kSceneSize};
};

struct SceneryPiece {
    std::string picture;
    engine::Vec2 position;
    int z = 0;
    engine::Vec2 anchor{0.5, 0.5};
};

// A room's own screen draws for itself what is touched or lies over that: toy, soap and dish, lamp and bed.
enum class Touchables { Drawn, LeftOut };

// Nothing for an empty slot, or for a value that is none of the slot's variants.
std::optional<SceneryPiece> furnishingPiece(InteriorSlot slot, const Household& household);

// The dusk over the bedroom; nothing while the bed is empty.
std::optional<SceneryPiece> sleepOverlayPiece(const Household& household);

// Where z is equal, later pieces lie on top. The bedroom's dusk is among them while somebody sleeps.
std::vector<SceneryPiece> roomPieces(Room room, const Household& household, Touchables touchables);

}  // namespace mivu
