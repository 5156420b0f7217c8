#pragma once

#include "engine/backend/graphics.h"

namespace platform {

// A GL window's buffers are most often swapped by exchanging them, after which the one drawn into next holds
// anything at all; where they are swapped by copying, it still holds the frame just shown, and a frame that
// changes only in places can be drawn into the window only there. On X11 a visual says which it does.

// Asks SDL to make its next GL window with a visual whose buffers are swapped by copying, where the display
// has one that gives `attributes`, and says whether it did. Elsewhere than on X11, or without one, SDL
// chooses as it would. A visual named in SDL's environment stands.
bool preferCopyingSwaps(const engine::SurfaceAttributes& attributes);
// Forgets the visual asked for, for a window made again as SDL would make it.
void forgetCopyingSwaps();
// Whether the window of the current GL context swaps its buffers by copying.
bool swapsByCopying();

}  // namespace platform
