#pragma once

#include <filesystem>
#include <optional>

#include "engine/backend/graphics.h"

namespace platform {

struct PngInfo {
    engine::Size size;  // in pixels
    engine::Coverage coverage;
};

// Without decoding it. None for a file that is no PNG, is cut short, or is absurdly large. A picture that
// does not say which part of it shows may show all of it.
std::optional<PngInfo> pngInfo(const std::filesystem::path& file);
std::optional<engine::Size> pngSize(const std::filesystem::path& file);

}  // namespace platform
