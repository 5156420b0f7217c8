#include "baker/code_fingerprint.h"

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "baker/sources.h"

namespace fs = std::filesystem;

namespace art {
namespace {

constexpr const char* kBakerFolder = "baker";
// Beside the art folder; the engine's include paths start below it.
constexpr const char* kCodeFolder = "../src";
constexpr std::string_view kEngineInclude = "#include \"engine/";

// The engine headers that a source includes, as they are written there.
std::vector<std::string> engineIncludes(const std::string& source) {
    std::vector<std::string> headers;
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(kEngineInclude)) continue;
        const size_t start = line.find('"') + 1;
        headers.push_back(line.substr(start, line.find('"', start) - start));
    }
    return headers;
}

}  // namespace

std::size_t codeFingerprint(const fs::path& artFolder) {
    std::string code;
    std::vector<std::string> pending;
    const auto add = [&](const fs::path& file, const std::string& name) {
        const std::string source = readSource(file);
        code.append(name).append(1, '\n').append(source);
        for (std::string& header : engineIncludes(source)) pending.push_back(std::move(header));
    };
    const fs::path baker = artFolder / kBakerFolder;
    for (const char* extension : {".h", ".cpp"}) {
        for (const fs::path& path : listSources(baker, extension)) add(baker / path, path.string());
    }
    // Each header once, with those that it includes in turn.
    std::set<std::string> added;
    while (!pending.empty()) {
        const std::string header = std::move(pending.back());
        pending.pop_back();
        if (added.insert(header).second) add((artFolder / kCodeFolder / header).lexically_normal(), header);
    }
    return std::hash<std::string>{}(code);
}

}  // namespace art
