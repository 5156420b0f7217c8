#pragma once

#include "catalogue/furnishings.h"

// Where the buttons of the in-room bar lead.
namespace mivu {

void OnRoomButton(Room room);
void OnWardrobeButton();
void OnColoringButton();
void OnInteriorButton();
void OnQuestsButton();
void OnLevelCircleButton();
void OnBackButton();

}  // namespace mivu
