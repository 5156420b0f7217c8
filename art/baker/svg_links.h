#pragma once

#include <pugixml.hpp>
#include <string>

// How drawings refer to elements, in their own file and in others.
namespace art {

// The root of a source file, with everything it takes from other files copied in. Read once and kept.
pugi::xml_node linkedSource(const std::string& path);

// Copies from `source` whatever `canvas` refers to and does not have.
void copyMissingTargets(pugi::xml_node canvas, pugi::xml_node source);

// Appends a whole drawing as a group that takes no paint from its new parent.
pugi::xml_node appendAsGroup(pugi::xml_node parent, pugi::xml_node drawing);

// Renames every id below the node, and the references to them.
void prefixIds(pugi::xml_node node, const std::string& prefix);

pugi::xml_node findById(pugi::xml_node root, const std::string& id);
pugi::xml_attribute ensureAttribute(pugi::xml_node node, const std::string& name);

}  // namespace art
