/*
 * Renders drawings to image files, one by one or packed into a sheet with a property list. Boxes
 * and positions are worked out at density 1 and multiplied for the other densities, so one list
 * fits them all. For a sheet, each frame is trimmed to its ink and matched against the tiles so
 * far; packing can start only when all tiles are known.
 */
#include "baker/picture.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <sstream>

#include "baker/raster.h"
#include "baker/sources.h"

namespace art {
namespace {

constexpr int kGap = 2;  // between frames, so that filtering never reads a neighbour

// The start and length of the shortest span about `centre` that holds another span.
std::pair<int, int> spanAbout(double centre, int start, int length) {
    // This is the sum of the span's two ends, which keeps half-pixel centres exact. For centre
    // 10.5, start 8 and length 10 it is 21; the mirrored start is 3, so the result runs from 3 to
    // 18. The start can be negative.
    const int ends = int(std::lround(centre * 2));
    const int first = std::min(start, ends - start - length);
    return {first, ends - 2 * first};
}

// The part of the canvas that the game takes for the whole picture.
Box extentOf(const Picture& picture, const Raster& raster) {
    if (!picture.centre) return {0, 0, raster.width, raster.height};
    const Box ink = raster.ink();
    const auto [x, width] = spanAbout(picture.centre->x, ink.x, ink.width);
    const auto [y, height] = spanAbout(picture.centre->y, ink.y, ink.height);
    return {x, y, width, height};
}

// One rectangle of a sheet.
struct Tile {
    // Points into the frames given to writeSheet, for rendering the tile again at other densities.
    const Picture* picture;
    Box ink;
    Raster pixels;
    int x = 0;
    int y = 0;
};

// Frames with equal pixels share a tile, but each keeps its own ink and extent, so they can sit at
// different places in their pictures.
struct PackedFrame {
    const Tile* tile;
    Box ink;
    Box extent;
};

// Lays the tiles in rows and returns the size of the sheet.
Box pack(std::deque<Tile>& tiles) {
    double area = 0;
    for (const Tile& tile : tiles) area += (tile.ink.width + kGap) * (tile.ink.height + kGap);
    // Makes the sheet roughly square. Four tiles of 48 by 48 give an area of 10000 and a limit of
    // 130, hence two rows of two and a sheet of 102 by 102.
    const int rowLimit = int(std::sqrt(area) * 1.3);
    Box sheet;
    int x = kGap;
    int y = kGap;
    for (Tile& tile : tiles) {
        // The first test lets a tile wider than the limit have a row to itself.
        if (x > kGap && x + tile.ink.width > rowLimit) {
            x = kGap;
            y = sheet.height;
        }
        tile.x = x;
        tile.y = y;
        x += tile.ink.width + kGap;
        sheet.width = std::max(sheet.width, x);
        sheet.height = std::max(sheet.height, y + tile.ink.height + kGap);
    }
    return sheet;
}

std::string describe(const std::map<std::string, PackedFrame>& frames, const std::string& image) {
    std::ostringstream out;
    const auto pair = [](int a, int b) { return "{" + std::to_string(a) + "," + std::to_string(b) + "}"; };
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        << "  <key>image</key><string>" << image << "</string>\n  <key>frames</key>\n  <dict>\n";
    for (const auto& [name, frame] : frames) {
        out << "    <key>" << name << "</key>\n    <dict>\n"
            << "      <key>position</key><string>" << pair(frame.tile->x, frame.tile->y) << "</string>\n"
            << "      <key>size</key><string>" << pair(frame.ink.width, frame.ink.height) << "</string>\n"
            << "      <key>trimOffset</key><string>"
            << pair(frame.ink.x - frame.extent.x, frame.ink.y - frame.extent.y) << "</string>\n"
            << "      <key>untrimmedSize</key><string>" << pair(frame.extent.width, frame.extent.height)
            << "</string>\n    </dict>\n";
    }
    out << "  </dict>\n</dict>\n</plist>\n";
    return out.str();
}

}  // namespace

void writePicture(const Picture& picture, const std::vector<ImageFile>& images) {
    const Raster plain = Raster::render(picture.markup, 1);
    const Box extent = extentOf(picture, plain);
    for (const auto& [path, density] : images) {
        // The conditional makes a temporary either way, a copy of `plain` at density 1, and the
        // reference keeps it alive for this pass.
        const Raster& whole = density == 1 ? plain : Raster::render(picture.markup, density);
        whole.cut(extent.times(density)).savePng(path);
    }
}

void writeSheet(const std::vector<Picture>& frames, const std::filesystem::path& plist,
                const std::vector<ImageFile>& images) {
    // A deque, because the packed frames keep pointers to tiles while more are appended; a vector
    // would move them.
    std::deque<Tile> tiles;
    std::map<std::string, PackedFrame> packed;
    // The keys view the markup inside `frames`, which outlives this map. Frames with the same
    // markup are rendered once.
    std::map<std::string_view, Raster> rendered;
    for (const Picture& frame : frames) {
        if (!rendered.contains(frame.markup)) rendered.emplace(frame.markup, Raster::render(frame.markup, 1));
        const Raster& whole = rendered.at(frame.markup);
        const Box ink = whole.ink();
        Raster pixels = whole.cut(ink);
        const auto same = std::ranges::find(tiles, pixels, &Tile::pixels);
        const Tile& tile =
            same != tiles.end() ? *same : tiles.emplace_back(Tile{&frame, ink, std::move(pixels)});
        packed.emplace(frame.name, PackedFrame{&tile, ink, extentOf(frame, whole)});
    }

    const Box size = pack(tiles);
    for (const auto& [path, density] : images) {
        Raster sheet(size.width * density, size.height * density);
        for (const Tile& tile : tiles) {
            const Raster& pixels =
                density == 1 ? tile.pixels
                             : Raster::render(tile.picture->markup, density).cut(tile.ink.times(density));
            sheet.paste(pixels, tile.x * density, tile.y * density);
        }
        sheet.savePng(path);
    }
    // The list names only the first image's file name, so the images of all densities need the
    // same one.
    writeFile(plist, describe(packed, images.front().path.filename().string()));
}

}  // namespace art
