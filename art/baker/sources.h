#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace art {

// The whole of a file. A relative path is taken from the art folder. Throws when it cannot be read.
std::string readSource(const std::filesystem::path& path);

// The files with this extension below a folder of art/, relative to that folder and sorted.
std::vector<std::filesystem::path> listSources(const std::filesystem::path& folder,
                                               const std::string& extension);

// Writes a file whole. Throws when it cannot be written.
void writeFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace art
