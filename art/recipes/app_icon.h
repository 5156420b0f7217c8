#pragma once

#include "baker/bakery.h"

namespace art {

// The game's icon, as the window and the desktop's menu show it: 128 units square.
Svg appIcon();

// The icon for a desktop's menu, kept apart from the game's assets: "<side>x<side>.png" at each of the sizes
// that desktops look for, and "scalable.svg".
void orderDesktopIcons(Bakery& bakery);

}  // namespace art
