/*
 * Orders the pictures of the small board games: pieces taken from shared sheets, control buttons,
 * trays and sliding puzzles. orderBoardGames runs through them all. The helpers build drawings
 * from templates and hand them to the bakery under the names that asset() makes; they share only
 * constants, so none depends on another having run.
 */
#include "recipes/button.h"
#include "recipes/palette.h"
#include "recipes/recipes.h"

namespace art {
namespace {

// Square pictures that are drawn side by side in one file of parts/, each with the id `prefix` + name.
struct PieceSet {
    std::string game;
    std::string file;
    std::string prefix;
    // The width and height of the canvas, in units of the parts file.
    double side;
    std::vector<std::string> names;
};

// clang-format off
const PieceSet kPieceSets[] = {
    {"FallingBlocks", "board_pieces", "block-",  40,  {"1", "2", "3", "4", "5", "6", "7"}},
    {"Match3",        "board_pieces", "candy-",  104, {"Green", "LightBlue", "Pink", "Yellow"}},
    {"ColorSquares",  "board_pieces", "square-", 80,  {"Purple", "Green", "Red", "Yellow", "Orange"}},
    {"Memory",        "memory_cards", "card-",   100, {"0", "1", "2", "3", "4", "5", "6"}},
    {"Numbers",       "number_tiles", "tile-",   182, {"Square", "0", "2", "4", "8", "16", "32", "64", "128",
                                                       "256", "512", "1024", "2048"}},
};
// clang-format on

constexpr int kPuzzlePictures = 4;
constexpr int kPuzzleSide = 3;
constexpr double kThumbnailSide = 290;

// The game may include a subfolder: "SlidePuzzle/1" and "mini" give
// "AdditionalGames/SlidePuzzle/1/mini.png".
std::string asset(const std::string& game, const std::string& name) {
    return "AdditionalGames/" + game + "/" + name + ".png";
}

void orderPieces(Bakery& bakery, const PieceSet& set) {
    const Svg parts = Svg::load("parts/" + set.file + ".svg");
    // The canvas runs from -half to half, so -20 to 20 for a block. A piece must therefore be
    // drawn about (0, 0) in its own coordinates, as part() leaves out the transforms of its
    // parents.
    const double half = set.side / 2;
    for (const std::string& name : set.names)
        bakery.picture(asset(set.game, name),
                       parts.part(set.prefix + name).setCanvas(-half, -half, set.side, set.side));
}

void orderBlockControls(Bakery& bakery) {
    const Svg icons = Svg::load("parts/block_controls.svg");
    const auto order = [&](const char* name, const Svg& button) {
        bakery.picture(asset("FallingBlocks", name), button);
    };
    const auto arrowButton = [](const char* arrow) {
        // 34 is the middle of the face above the lip, (74 - 6) / 2. iconButton would scale to
        // about 0.46 here, so these arrows are larger.
        return buttonFace(160, 74, palette::kPeach).place(sharedIcon(arrow), translate(80, 34, 0.62));
    };
    order("MoveLeft", arrowButton("arrow-left"));
    order("MoveRight", arrowButton("arrow-right"));
    order("Rotate", iconButton(128, 128, palette::kLilac, icons.part("rotate")));
    order("Drop", iconButton(128, 128, palette::kSky, icons.part("drop")));
}

// Frosted lets the children show faintly through; an opaque tray is for pieces that need to read clearly.
enum class Glass { Frosted, Opaque };

Svg frostedTray(double width, double height, Glass glass = Glass::Frosted) {
    constexpr double kRim = 16;
    Svg tray = Svg::load("templates/frosted_tray.svg").setCanvas(0, 0, width, height);
    if (glass == Glass::Opaque) tray.setAttribute("glass", "opacity", "1");
    // These elements are 16 units smaller than the canvas: 614 wide in a tray of 630.
    for (const char* id : {"glass", "outline", "wood"})
        tray.setAttribute(id, "width", number(width - kRim))
            .setAttribute(id, "height", number(height - kRim));
    return tray;
}

// Piece 1 is the lower left, and the numbers run along the rows.
void orderPuzzle(Bakery& bakery, const std::string& name) {
    const Svg whole = Svg::load("templates/slide_puzzle/" + name + ".svg");
    const Svg blankPiece = Svg::load("templates/slide_puzzle/piece.svg");
    const std::string folder = "SlidePuzzle/" + name;
    for (int index = 0; index < kPuzzleSide * kPuzzleSide; ++index) {
        const int column = index % kPuzzleSide;
        // SVG's y runs downwards, so the rows are turned over: index 5 falls in column 2, row 1
        // from the top, the middle right.
        const int rowFromTop = kPuzzleSide - 1 - index / kPuzzleSide;
        // Moves the whole picture so that this piece's share of it starts at (0, 0); the picture
        // must measure three pieces each way.
        const std::string shift = translate(-column * blankPiece.width(), -rowFromTop * blankPiece.height());
        // A fresh copy for each piece, since place() changes the drawing it is called on.
        bakery.picture(asset(folder, std::to_string(index + 1)),
                       Svg(blankPiece).place(whole, shift, "picture"));
    }
    // to_string keeps six decimals where number() keeps two: a picture 900 wide needs 0.322222,
    // and 0.32 would make it 288 wide instead of 290.
    const std::string shrink = "scale(" + std::to_string(kThumbnailSide / whole.width()) + ")";
    bakery.picture(asset(folder, "mini"), Svg::blank(kThumbnailSide, kThumbnailSide).place(whole, shrink));
}

}  // namespace

void orderBoardGames(Bakery& bakery) {
    for (const PieceSet& set : kPieceSets) orderPieces(bakery, set);
    orderBlockControls(bakery);
    bakery.picture(asset("Memory", "Tray"), frostedTray(630, 560, Glass::Opaque));
    bakery.picture(asset("SlidePuzzle", "Tray"), frostedTray(630, 620));
    bakery.picture(asset("Numbers", "Tray"), frostedTray(768, 768));
    for (int picture = 1; picture <= kPuzzlePictures; ++picture) orderPuzzle(bakery, std::to_string(picture));
}

}  // namespace art
