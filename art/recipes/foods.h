#pragma once

#include "baker/svg.h"
#include "catalogue/foods.h"

namespace art {

// A food as an icon: drawn about (0, 0), about 100 units across.
Svg foodDrawing(const mivu::Food& food);

}  // namespace art
