#pragma once

#include <string>
#include <vector>

#include "baker/raster.h"

namespace art {

// The box around every pixel that is not wholly clear; of no size for a clear picture.
Box drawnBox(const Raster& raster);
// The drawn box cut across into a few bands of whole rows, from the top, each as narrow as what it draws
// allows; none for a clear picture.
std::vector<Box> drawnBands(const Raster& raster);
// A few boxes that share no pixel, in which every pixel is wholly opaque, the largest first; none when
// there is no opaque pixel.
std::vector<Box> opaqueBoxes(const Raster& raster);
// The bands and the boxes as the PNG chunk that the game reads, with its length, type and checksum.
std::string coverageChunk(const Raster& raster);

}  // namespace art
