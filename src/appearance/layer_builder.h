#pragma once

#include "appearance/child_layers.h"
#include "state/child_data.h"

namespace mivu {

// Adds to the frame cache the sheets that buildLayers() will ask for.
void loadSheets(const ChildView& child);

// Makes the body and hangs every layer on it. Also applies the rules of outfit_rules.h.
ChildLayers buildLayers(const ChildView& child);

}  // namespace mivu
