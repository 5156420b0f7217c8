#pragma once

namespace engine {

// The baker's list of every file it wrote into the assets folder, one a line, relative to the folder: from
// it a start can tell that the folder is whole, without reading a picture.
inline constexpr const char* kAssetList = "assets.list";

}  // namespace engine
