#pragma once

#include <string>

#include "baker/svg.h"
#include "recipes/palette.h"

namespace art {

// The wood-framed board behind every pop-up, at any size from about 100 units up. Keep its contents 36 units
// from the edges. Its groups "frame", "paper" and "nails" can be removed one by one.
Svg panel(double width, double height, const std::string& paper = palette::kCream);

}  // namespace art
