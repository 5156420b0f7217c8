/*
 * Holds a drawing as a pugixml tree and edits it in place. A drawing starts from a copy of a
 * linked source, a blank root or a part of another drawing, and markup() turns the tree into text.
 * Edits by id go through element(), which takes an empty id as the root, and they return the
 * drawing so that calls chain. Placing a drawing copies it in and renames the ids of the copy, so
 * the placed drawing is unchanged and ids do not clash.
 */
#include "baker/svg.h"

#include <cmath>
#include <cstdio>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "baker/svg_links.h"

namespace art {
namespace {

constexpr size_t kColourLength = 7;

// Tries the pairs at each '#' and stops at the first that matches, then searches on after that
// '#', so a new colour is not swapped again: with a to b and b to a, the two trade places. The
// comparison is exact, so upper and lower case differ.
void swapColours(pugi::xml_node node, const ColourMap& colours) {
    for (pugi::xml_attribute attribute : node.attributes()) {
        std::string value = attribute.value();
        size_t at = value.find('#');
        if (at == std::string::npos) continue;
        for (; at != std::string::npos; at = value.find('#', at + 1)) {
            for (const auto& [from, to] : colours) {
                if (value.compare(at, kColourLength, from) != 0) continue;
                value.replace(at, kColourLength, to);
                break;
            }
        }
        attribute = value.c_str();
    }
    for (pugi::xml_node child : node.children()) swapColours(child, colours);
}

}  // namespace

Svg::Svg() : document(std::make_unique<pugi::xml_document>()) {}

Svg::Svg(const Svg& other) : Svg() {
    *this = other;
}

Svg& Svg::operator=(const Svg& other) {
    // Resetting a pugixml document from itself would empty it before the copy.
    if (this == &other) return *this;
    document->reset(*other.document);
    origin = other.origin;
    placedCount = other.placedCount;
    return *this;
}

// Defined here because the header only declares xml_document, and unique_ptr needs the whole type
// to delete it.
Svg::~Svg() = default;

Svg Svg::load(const std::string& path) {
    Svg svg;
    svg.origin = path;
    // linkedSource keeps its tree for later loads, so edits must work on a copy.
    svg.document->append_copy(linkedSource(path));
    return svg;
}

Svg Svg::blank(double width, double height) {
    Svg svg;
    svg.origin = "a blank canvas";
    svg.document->append_child("svg").append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    return svg.setCanvas(0, 0, width, height);
}

pugi::xml_node Svg::root() const {
    return document->document_element();
}

pugi::xml_node Svg::element(const std::string& id) const {
    const pugi::xml_node found = id.empty() ? root() : findById(root(), id);
    if (!found) throw std::runtime_error(origin + " has no element with id \"" + id + "\"");
    return found;
}

double Svg::width() const {
    return root().attribute("width").as_double();
}

double Svg::height() const {
    return root().attribute("height").as_double();
}

bool Svg::has(const std::string& id) const {
    return !findById(root(), id).empty();
}

std::string Svg::attribute(const std::string& id, const std::string& name) const {
    return element(id).attribute(name.c_str()).value();
}

std::string Svg::markup() const {
    std::ostringstream text;
    document->save(text, "", pugi::format_raw);
    return text.str();
}

Svg Svg::part(const std::string& id) const {
    Svg svg;
    svg.origin = origin + "#" + id;
    pugi::xml_node canvas = svg.document->append_child("svg");
    for (pugi::xml_attribute attribute : root().attributes()) canvas.append_copy(attribute);
    canvas.append_copy(element(id));
    // Comes last, since the references in the copied element decide what else is needed.
    copyMissingTargets(canvas, root());
    return svg;
}

Svg& Svg::setText(const std::string& id, const std::string& text) {
    element(id).text() = text.c_str();
    return *this;
}

Svg& Svg::setAttribute(const std::string& id, const std::string& name, const std::string& value) {
    ensureAttribute(element(id), name) = value.c_str();
    return *this;
}

Svg& Svg::remove(const std::string& id) {
    const pugi::xml_node node = element(id);
    node.parent().remove_child(node);
    return *this;
}

Svg& Svg::recolour(const ColourMap& colours) {
    swapColours(root(), colours);
    return *this;
}

Svg& Svg::setCanvas(double x, double y, double width, double height) {
    setAttribute("", "width", number(width));
    setAttribute("", "height", number(height));
    return setAttribute("", "viewBox",
                        number(x) + " " + number(y) + " " + number(width) + " " + number(height));
}

Svg& Svg::place(const Svg& other, const std::string& transform, const std::string& into) {
    pugi::xml_node group = appendAsGroup(element(into), other.root());
    // The count rises with each placement, so a drawing placed twice gives "placed1-x" and
    // "placed2-x" for its id x.
    prefixIds(group, "placed" + std::to_string(++placedCount) + "-");
    if (!transform.empty()) ensureAttribute(group, "transform") = transform.c_str();
    return *this;
}

Svg& Svg::placeCanvas(const Svg& other, const std::string& transform) {
    pugi::xml_node group = root().append_child("g");
    group.append_attribute("transform") = transform.c_str();
    // The nested svg keeps its size and viewBox, which is what cuts it to its canvas; the
    // transform sits on the group around it.
    prefixIds(group.append_copy(other.root()), "placed" + std::to_string(++placedCount) + "-");
    return *this;
}

Svg& Svg::append(const std::string& elements, const std::string& into) {
    const pugi::xml_parse_result result = element(into).append_buffer(elements.data(), elements.size());
    if (!result) throw std::runtime_error(origin + ": " + result.description() + " in " + elements);
    return *this;
}

// Rounds to hundredths, then %g prints up to six significant digits: 0.8296 gives 0.83, and
// 12345.67 gives 12345.7.
std::string number(double value) {
    char text[32];
    // Adding zero turns -0 into 0, so that equal drawings have equal text.
    std::snprintf(text, sizeof text, "%g", std::round(value * 100) / 100 + 0.0);
    return text;
}

std::string translate(double x, double y, double scale) {
    // SVG applies the scale first, so x and y are not scaled by it.
    const std::string moved = "translate(" + number(x) + " " + number(y) + ")";
    return scale == 1 ? moved : moved + " scale(" + number(scale) + ")";
}

std::string mix(const std::string& from, const std::string& to, double amount) {
    const auto channel = [&](size_t at) {
        const int start = std::stoi(from.substr(at, 2), nullptr, 16);
        const int end = std::stoi(to.substr(at, 2), nullptr, 16);
        // Halfway from 00 to ff is 127.5, which rounds to 128, or 80 in hex. An amount from 0 to 1
        // keeps the result within a byte.
        return static_cast<unsigned char>(std::lround(start + (end - start) * amount));
    };
    char text[kColourLength + 1];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(1), channel(3), channel(5));
    return text;
}

}  // namespace art
