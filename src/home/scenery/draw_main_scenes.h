#pragma once

#include "catalogue/scenery.h"
#include "engine/sprite.h"

namespace mivu {

// The rooms as the game state, the clock and the screen have them now. A room passes it to
// furnishingPiece() for the pictures and places of what it draws for itself.
Household currentHousehold();

// A sprite with the piece's picture, place, anchor and z; null for no piece.
engine::Ref<engine::Sprite> scenerySprite(const std::optional<SceneryPiece>& piece);

// Draws the scenery of a room. Each call builds a new tree under `sceneRoot`, which is centred on the
// visible area; the caller adds it to a screen, and takes the last one off.
struct DrawMainScenes {
    engine::Ref<engine::Sprite> sceneRoot;

    void ShowRoom(Room room, Touchables touchables = Touchables::Drawn);
    void ShowGarden() { ShowRoom(Room::Garden); }

    // The bare bedroom, piece by piece. The wall starts the new tree.
    void ShowBedroom_Wall();
    void ShowBedroom_Floor() { show(InteriorSlot::BedroomFloor); }
    void ShowBedroom_Window() { show(InteriorSlot::BedroomWindow); }
    void ShowBedroom_Mat() { show(InteriorSlot::BedroomMat); }

private:
    void startTree();
    void show(InteriorSlot slot);
};

}  // namespace mivu
