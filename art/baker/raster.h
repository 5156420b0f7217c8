#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace art {

// Pixels, y down.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    Box times(int density) const { return {x * density, y * density, width * density, height * density}; }
};

// A rendered picture: premultiplied ARGB, as cairo keeps it.
struct Raster {
    Raster(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}

    // Renders SVG text at `density` pixels to the unit. Throws when it is not a drawing.
    static Raster render(const std::string& markup, int density);

    // The smallest box around all that is drawn, with a pixel to spare where there is room.
    Box ink() const;
    // A copy of a box, which may reach outside the picture.
    Raster cut(const Box& box) const;
    void paste(const Raster& source, int x, int y);
    // Saves with straight alpha, and with colour bled into the clear pixels along every edge,
    // so that a scaled picture has no dark fringe.
    void savePng(const std::filesystem::path& path) const;

    bool operator==(const Raster&) const = default;

    int width;
    int height;
    std::vector<uint32_t> pixels;
};

}  // namespace art
