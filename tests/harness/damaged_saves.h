#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace harness {

// A save that cannot be read, as a crash, a full disk or another program might leave it.
struct DamagedSave {
    std::string what;
    std::string bytes;
};

// Made from the bytes of a sound save of at least three pages; `scratch` is a folder to make them in.
std::vector<DamagedSave> damagedSaves(const std::string& sound, const std::filesystem::path& scratch);

}  // namespace harness
