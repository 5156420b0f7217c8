#pragma once

#include <string>

#include "baker/raster.h"

namespace art {

// The box around every pixel that is not wholly clear; of no size for a clear picture.
Box drawnBox(const Raster& raster);
// The largest box in which every pixel is wholly opaque; of no size when there is none.
Box opaqueBox(const Raster& raster);
// Both boxes as the PNG chunk that the game reads, with its length, type and checksum.
std::string coverageChunk(const Raster& raster);

}  // namespace art
