#pragma once

#include <string>

#include "baker/svg.h"
#include "catalogue/price.h"

namespace art {

// The face that all buttons share, at any size. What goes on it is placed by the caller.
Svg buttonFace(double width, double height, const std::string& colour);

// A button with an icon on it. Icons are drawn about (0, 0) and about 100 units across.
Svg iconButton(double width, double height, const std::string& colour, const Svg& icon);

// One of the icons that many pictures share.
Svg sharedIcon(const std::string& id);

// The coin or the crystal.
Svg currencyIcon(mivu::Currency currency);

}  // namespace art
