/*
 * Makes a source file stand alone by copying in what it links to. linkedSource parses a file once,
 * and importTarget calls it again for the file behind a link, so nested links are settled before
 * anything is copied. The copies and their references get one prefix together, which keeps names
 * from different files apart. The trees stay in memory and are handed out as handles, so callers
 * must copy from them and not edit them.
 */
#include "baker/svg_links.h"

#include <functional>
#include <map>
#include <set>
#include <stdexcept>

#include "baker/sources.h"

namespace art {
namespace {

using AttributeVisitor = std::function<void(pugi::xml_attribute)>;

void forEachAttribute(pugi::xml_node node, const AttributeVisitor& visit) {
    for (pugi::xml_attribute attribute : node.attributes()) visit(attribute);
    for (pugi::xml_node child : node.children()) forEachAttribute(child, visit);
}

bool isHref(pugi::xml_attribute attribute) {
    return std::string_view(attribute.name()).ends_with("href");
}

// Where the id starts in href="#id" or fill="url(#id)"; 0 for any other attribute.
size_t targetOffset(pugi::xml_attribute attribute) {
    // A '#' alone is not enough: a fill of #ffb36b is a colour, so the bare form counts only in an
    // href.
    const std::string_view value = attribute.value();
    if (value.starts_with("url(#")) return 5;
    return value.starts_with('#') && isHref(attribute) ? 1 : 0;
}

std::string localTarget(pugi::xml_attribute attribute) {
    const size_t offset = targetOffset(attribute);
    if (offset == 0) return "";
    const std::string_view rest = attribute.value() + offset;
    return std::string(rest.substr(0, rest.find(')')));
}

// Points a link to another file at a copy of its target inside `root`.
void importTarget(pugi::xml_node root, pugi::xml_attribute link, const std::filesystem::path& folder) {
    const std::string href = link.value();
    const size_t hash = href.find('#');
    const std::string file = (folder / href.substr(0, hash)).lexically_normal().string();
    const std::string id = hash == std::string::npos ? "" : href.substr(hash + 1);

    // A link in parts/ to "../templates/a.svg#leaf" gives the file "templates/a.svg" and the new
    // id "templates-a-svg-leaf-leaf".
    std::string prefix = file + "-" + id + "-";
    for (char& letter : prefix) letter = std::isalnum(static_cast<unsigned char>(letter)) ? letter : '-';
    link = ("#" + prefix + id).c_str();
    // A second link to the same target shares the first copy.
    if (findById(root, prefix + id)) return;

    const pugi::xml_node source = linkedSource(file);
    pugi::xml_node definitions = root.append_child("defs");
    if (id.empty()) {
        // prefixIds turns this empty id into the bare prefix, which is the name the link was
        // given.
        ensureAttribute(appendAsGroup(definitions, source), "id") = "";
    } else {
        const pugi::xml_node target = findById(source, id);
        if (!target) throw std::runtime_error(file + " has no element with id \"" + id + "\"");
        definitions.append_copy(target);
        copyMissingTargets(definitions, source);
    }
    // Must follow the copying, which looks ids up by their names in the source.
    prefixIds(definitions, prefix);
}

}  // namespace

pugi::xml_node linkedSource(const std::string& path) {
    static std::map<std::string, pugi::xml_document> sources;
    if (const auto known = sources.find(path); known != sources.end())
        return known->second.document_element();

    const std::string text = readSource(path);
    // Stored before its links are followed, so files that link to each other do not recurse for
    // ever. A std::map keeps this reference valid while nested calls add entries.
    pugi::xml_document& document = sources[path];
    if (const pugi::xml_parse_result result = document.load_string(text.c_str()); !result) {
        throw std::runtime_error(path + ": " + result.description() + " at byte " +
                                 std::to_string(result.offset));
    }
    const pugi::xml_node root = document.document_element();
    // Gathered first, because importing adds nodes to the tree that the walk goes through.
    std::vector<pugi::xml_attribute> links;
    forEachAttribute(root, [&](pugi::xml_attribute attribute) {
        if (!isHref(attribute)) return;
        attribute.set_name("href");
        if (targetOffset(attribute) == 0) links.push_back(attribute);
    });
    for (pugi::xml_attribute link : links)
        importTarget(root, link, std::filesystem::path(path).parent_path());
    return root;
}

// Repeats until a pass copies nothing, since a copy may refer to more: a shape brings its gradient
// in the first pass, and the gradient's own href target comes in the second.
void copyMissingTargets(pugi::xml_node canvas, pugi::xml_node source) {
    for (bool copied = true; copied;) {
        std::set<std::string> targets;
        forEachAttribute(canvas,
                         [&](pugi::xml_attribute attribute) { targets.insert(localTarget(attribute)); });
        targets.erase("");
        copied = false;
        for (const std::string& id : targets) {
            // Looked up afresh, as a copy made earlier in this pass may contain it.
            if (findById(canvas, id)) continue;
            const pugi::xml_node target = findById(source, id);
            if (!target)
                throw std::runtime_error("a drawing refers to \"#" + id + "\", which it does not have");
            canvas.append_child("defs").append_copy(target);
            copied = true;
        }
    }
}

pugi::xml_node appendAsGroup(pugi::xml_node parent, pugi::xml_node drawing) {
    pugi::xml_node group = parent.append_copy(drawing);
    group.set_name("g");
    for (const char* name : {"xmlns", "width", "height", "viewBox"}) group.remove_attribute(name);
    // Black and none are SVG's defaults; unless spelled out, the new parent's paint would be
    // inherited.
    if (!group.attribute("fill")) group.append_attribute("fill") = "black";
    if (!group.attribute("stroke")) group.append_attribute("stroke") = "none";
    return group;
}

// References get the prefix wherever their targets are, so the targets must lie below the node
// too. With "placed1-", "url(#sky)" becomes "url(#placed1-sky)".
void prefixIds(pugi::xml_node node, const std::string& prefix) {
    forEachAttribute(node, [&](pugi::xml_attribute attribute) {
        const size_t offset = targetOffset(attribute);
        if (offset == 0 && std::string_view(attribute.name()) != "id") return;
        attribute = std::string(attribute.value()).insert(offset, prefix).c_str();
    });
}

// Searches below the root, not the root itself, and takes the first match in document order.
pugi::xml_node findById(pugi::xml_node root, const std::string& id) {
    return root.find_node([&](pugi::xml_node node) { return id == node.attribute("id").value(); });
}

pugi::xml_attribute ensureAttribute(pugi::xml_node node, const std::string& name) {
    const pugi::xml_attribute attribute = node.attribute(name.c_str());
    return attribute ? attribute : node.append_attribute(name.c_str());
}

}  // namespace art
