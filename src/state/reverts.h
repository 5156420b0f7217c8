#pragma once

#include <optional>

#include "catalogue/child_codes.h"
#include "catalogue/furnishings.h"
#include "catalogue/garments.h"

// The shops show a choice by writing it into the game state before it is bought. These put back what is
// shown but not owned. None of them saves.
namespace mivu {

// Notes what the children wear and how a room is furnished, for the reverts to go back to.
void rememberOutfits();
void rememberFurnishings(Room room);

// Unowned overalls take the top back with them, because wearing them changed it to the hoody.
void revertUnownedClothes(Child which);
// Every slot but one, each by itself.
void revertUnownedClothesExcept(Child which, AppearanceSlot kept);

void revertUnownedFurnishings(Room room, std::optional<InteriorSlot> kept = std::nullopt);

// If either child has an unbought colour of the garment, both go back to the base colour.
void revertUnownedColor(Garment garment);

// Whichever of the above the open shop needs before the game is saved.
void revertUnboughtTryOns();

}  // namespace mivu
