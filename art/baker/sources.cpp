/*
 * Reads, lists and writes files for the rest of the program, throwing std::runtime_error when a
 * read or write fails.
 */
#include "baker/sources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace art {

std::string readSource(const fs::path& path) {
    std::ifstream file(MIVU_ART_DIR / path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::vector<fs::path> listSources(const fs::path& folder, const std::string& extension) {
    const fs::path root = MIVU_ART_DIR / folder;
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() == extension) found.push_back(entry.path().lexically_relative(root));
    }
    // A directory iterator visits files in no set order, so sorting keeps the result the same
    // everywhere.
    std::ranges::sort(found);
    return found;
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Flushing sends out the buffered bytes, so a full disk shows here, and so does a failed open.
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace art
