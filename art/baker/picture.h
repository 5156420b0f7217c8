#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace art {

// Pixels from the top-left corner of a drawing's canvas.
struct Point {
    double x = 0;
    double y = 0;
};

// A drawing ready to render. With `centre`, it is cropped evenly about that point, so that a sprite
// placed there by its centre lies exactly where it was drawn.
struct Picture {
    std::string name;
    std::string markup;
    std::optional<Point> centre;
};

// Where to write an image, and at how many pixels to the unit.
struct ImageFile {
    std::filesystem::path path;
    int density = 1;
};

void writePicture(const Picture& picture, const std::vector<ImageFile>& images);

// Packs the frames into one image, trimmed and with equal frames sharing a rectangle, and describes them
// in a property list. One list serves every density.
void writeSheet(const std::vector<Picture>& frames, const std::filesystem::path& plist,
                const std::vector<ImageFile>& images);

}  // namespace art
