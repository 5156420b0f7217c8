#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace art {

// Pairs of "#rrggbb" colours: what a source is drawn in, and what it becomes.
using ColourMap = std::vector<std::pair<std::string, std::string>>;

// A drawing, and the edits that make a family of pictures from one template. Templates stay valid SVG,
// so an illustrator can open them: edits address elements by id. An unknown id throws.
class Svg {
public:
    // Reads a file below art/. Whatever it takes from other files, through <use href="file.svg#id"/> or
    // <use href="file.svg"/>, is copied in, so the result stands alone.
    static Svg load(const std::string& path);
    static Svg blank(double width, double height);

    Svg(const Svg& other);
    Svg& operator=(const Svg& other);
    ~Svg();

    double width() const;
    double height() const;
    bool has(const std::string& id) const;
    std::string attribute(const std::string& id, const std::string& name) const;
    std::string markup() const;

    // The same canvas with only this element on it; it keeps the styles of the root, not of its parents.
    Svg part(const std::string& id) const;

    Svg& setText(const std::string& id, const std::string& text);
    Svg& setAttribute(const std::string& id, const std::string& name, const std::string& value);
    Svg& remove(const std::string& id);
    // Swaps all the colours at once, so one swap never feeds another.
    Svg& recolour(const ColourMap& colours);
    // Shows another rectangle of the drawing, one unit to the pixel.
    Svg& setCanvas(double x, double y, double width, double height);

    // Draws another drawing last inside the element `into`, or on top of everything when that is empty.
    Svg& place(const Svg& other, const std::string& transform = "", const std::string& into = "");
    // Draws another drawing on top as it would be baked: cut to its canvas, whose corner is at (0, 0).
    Svg& placeCanvas(const Svg& other, const std::string& transform);
    // As `place`, for SVG elements given as text, for shapes that are computed.
    Svg& append(const std::string& elements, const std::string& into = "");

private:
    Svg();
    pugi::xml_node root() const;
    pugi::xml_node element(const std::string& id) const;

    std::unique_ptr<pugi::xml_document> document;
    std::string origin;   // for error messages
    int placedCount = 0;  // keeps the ids of placed drawings apart
};

// A number as SVG wants it, with at most two decimals.
std::string number(double value);
std::string translate(double x, double y, double scale = 1);

// A "#rrggbb" colour moved part of the way (0 to 1) towards another.
std::string mix(const std::string& from, const std::string& to, double amount);

}  // namespace art
