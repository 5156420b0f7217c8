#pragma once

namespace engine {

// The baker's list of every file it wrote into the assets folder, one a line: its size in bytes, a space, and
// its name relative to the folder. From it a start can tell that the folder is whole, and that no file is cut
// short, without reading a picture.
inline constexpr const char* kAssetList = "assets.list";

}  // namespace engine
